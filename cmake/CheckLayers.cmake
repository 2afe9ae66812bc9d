# Fails when a source file includes a header from a layer above its own.
# The layers, from the ground up; a folder may include itself and any folder
# of a lower layer, never a sibling of its own layer nor anything above it.
# Run: cmake -DROOT=<source tree> -P cmake/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

# folder=layer, longest folder first where one holds another.
set(LAYERS
  "config/settings=4"
  "documents/commands=4"
  "ui=0"
  "config=1"
  "documents=2"
  "base=3"
  "editing=4"
  "tools=4"
  "app=5")

function(layer_of path out_folder out_layer)
  foreach(entry IN LISTS LAYERS)
    string(REGEX MATCH "^([^=]+)=([0-9]+)$" _ "${entry}")
    set(folder "${CMAKE_MATCH_1}")
    set(layer "${CMAKE_MATCH_2}")
    string(LENGTH "${folder}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${folder}/")
      set(${out_folder} "${folder}" PARENT_SCOPE)
      set(${out_layer} "${layer}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_folder} "" PARENT_SCOPE)
  set(${out_layer} "" PARENT_SCOPE)
endfunction()

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/LettrixSources.cmake")
lettrix_sources(sources "${ROOT}")

set(violations 0)
foreach(source IN LISTS sources)
  layer_of("${source}" from_folder from_layer)
  if(from_layer STREQUAL "")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
    set(target "${CMAKE_MATCH_1}")
    layer_of("${target}" to_folder to_layer)
    if(to_layer STREQUAL "" OR to_folder STREQUAL from_folder)
      continue()
    endif()
    if(to_layer GREATER_EQUAL from_layer)
      message(SEND_ERROR "${source} (${from_folder}, layer ${from_layer}) includes ${target} "
                         "(${to_folder}, layer ${to_layer})")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) cross the layers upward or sideways")
endif()
list(LENGTH sources count)
message(STATUS "Layers: ${count} files checked, no include crosses a layer upward")
