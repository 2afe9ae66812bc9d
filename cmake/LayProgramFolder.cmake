# Copies every file of the shipped program folder SRC into DST unless DST
# already has it, so rebuilding never resets a user's logs, cells or settings.
file(GLOB_RECURSE files RELATIVE ${SRC} LIST_DIRECTORIES true ${SRC}/*)
foreach(rel IN LISTS files)
  if(rel MATCHES "(^|/)\\.gitkeep$")
    continue()
  endif()
  if(IS_DIRECTORY ${SRC}/${rel})
    file(MAKE_DIRECTORY ${DST}/${rel})
  elseif(NOT EXISTS ${DST}/${rel})
    get_filename_component(dir ${DST}/${rel} DIRECTORY)
    file(COPY ${SRC}/${rel} DESTINATION ${dir})
  endif()
endforeach()
