# Installs the build into a fresh prefix and plays the installed game headless from a
# folder that holds no content; then a copy of the binary with no content anywhere
# near it must refuse to start and say where it looked.
# Run with -DBUILD=<build dir> -DPREFIX=<empty folder to install into>.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/kerbside share/kerbside/build.json share/kerbside/scenes/gameScene.json
          share/kerbside/settings/services.json share/applications/kerbside.desktop
          share/icons/hicolor/256x256/apps/kerbside.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${PREFIX}/elsewhere ${PREFIX}/data ${PREFIX}/lonely/bin)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}/data ${PREFIX}/bin/kerbside --headless --frames 30
                WORKING_DIRECTORY ${PREFIX}/elsewhere RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not run from another folder (${rc}): ${err}")
endif()

file(COPY ${PREFIX}/bin/kerbside DESTINATION ${PREFIX}/lonely/bin)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}/data ${PREFIX}/lonely/bin/kerbside --headless
                        --frames 1
                WORKING_DIRECTORY ${PREFIX}/elsewhere RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "no content folder found.*lonely/bin/content.*--content")
  message(FATAL_ERROR "a binary without content should refuse to start naming the places tried (${rc}): ${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
