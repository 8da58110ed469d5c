# Installs the build into PREFIX and fails unless the program folder holds everything the
# program looks for beside itself.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file Corvane wordhost addin_register libQuillet.so tavo.dot user.dot user.VOK book.VOK Corvane.html)
  if(NOT EXISTS ${PREFIX}/${LIBDIR}/corvane/${file})
    message(FATAL_ERROR "${file} is missing from ${PREFIX}/${LIBDIR}/corvane")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
