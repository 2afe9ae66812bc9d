# Run by `cmake --install`: the desktop entry names the installed executable
# by its absolute path, known only now that the prefix is.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(exec "${CMAKE_INSTALL_PREFIX}/${LETTRIX_INSTALL_DIR}/Lettrix")
# Desktop entries quote an argument with a blank; the other reserved
# characters would need escapes no installer path should need.
if(exec MATCHES "[\"'\\\\$`%]")
  message(FATAL_ERROR "Lettrix: the install prefix must not contain quotes, backslashes, $, ` or %")
endif()
if(exec MATCHES " ")
  set(exec "\"${exec}\"")
endif()
file(READ "${LETTRIX_ENTRY_TEMPLATE}" entry)
string(REPLACE "@LETTRIX_EXEC@" "${exec}" entry "${entry}")
set(entry_path "${prefix}/${LETTRIX_DATADIR}/applications/org.example.lettrix.desktop")
message(STATUS "Installing: ${entry_path}")
file(WRITE "${entry_path}" "${entry}")
file(MAKE_DIRECTORY "${prefix}/${LETTRIX_BINDIR}")
file(CREATE_LINK "../${LETTRIX_INSTALL_DIR}/Lettrix" "${prefix}/${LETTRIX_BINDIR}/lettrix" SYMBOLIC)
