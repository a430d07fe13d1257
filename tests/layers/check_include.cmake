# Compiles SOURCE with the header roots INCLUDES (a ;-list) and checks the outcome:
# EXPECT "fails" wants the include not found, "compiles" wants it to compile.
set(flags "")
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags -I${dir})
endforeach()
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${SOURCE}
                RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
if(EXPECT STREQUAL "fails")
  if(code EQUAL 0 OR NOT err MATCHES "No such file or directory")
    message(FATAL_ERROR "${SOURCE} should not find its include, but the compiler said (${code}):\n${err}")
  endif()
elseif(NOT code EQUAL 0)
  message(FATAL_ERROR "${SOURCE} should compile:\n${err}")
endif()
