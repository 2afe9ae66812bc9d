# The program's own sources below ROOT, relative to it: what the source
# checks read.
function(lettrix_sources out root)
  file(GLOB_RECURSE found RELATIVE "${root}"
    "${root}/ui/*" "${root}/config/*" "${root}/documents/*" "${root}/base/*"
    "${root}/editing/*" "${root}/tools/*" "${root}/app/*")
  list(FILTER found INCLUDE REGEX "\\.(h|cpp)$")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
