# Header roots: each module's compile sees its own headers and those of the modules it
# declares (and their declared ones), nothing else. A module's root under the build tree
# holds links to the headers of its folder, at their paths below src/ ("engine/ui/x.hpp");
# headers in a detail/ folder go to a private root that only the module itself sees.
function(kerb_header_roots target dir out_public out_private)
  set(public ${CMAKE_BINARY_DIR}/kerb_include/${target})
  set(private ${CMAKE_BINARY_DIR}/kerb_include/${target}.private)
  file(REMOVE_RECURSE ${public} ${private})
  file(MAKE_DIRECTORY ${public} ${private})
  file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.hpp)
  foreach(h IN LISTS headers)
    if(h MATCHES "/detail/")
      set(link ${private}/${h})
    else()
      set(link ${public}/${h})
    endif()
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${h} ${link} SYMBOLIC)
  endforeach()
  set(${out_public} ${public} PARENT_SCOPE)
  set(${out_private} ${private} PARENT_SCOPE)
endfunction()

# kerb_module(TARGET DIR DEPS ...): a static library of every .cpp below DIR (an interface
# library when it has none). DEPS are the modules (and libraries) whose headers it may
# include; an include of any other module's header does not compile.
function(kerb_module target dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  kerb_header_roots(${target} ${dir} public private)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${public} PRIVATE ${private})
    target_link_libraries(${target} PUBLIC ${M_DEPS} kerb_options)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${public})
    target_link_libraries(${target} INTERFACE ${M_DEPS} kerb_options)
  endif()
endfunction()

# The engine never includes the game: a build step fails when it does.
function(kerb_check_layers)
  add_custom_target(check_layers ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that src/engine does not include src/game and the game uses no engine detail")
endfunction()

# kerb_test(NAME DIR DEPS ...): one GoogleTest executable of every .cpp below DIR.
function(kerb_test name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock kerb_options)
  # Plain case names: printed parameter bytes hold heap addresses, so names would change each build.
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
endfunction()
