# Makes the folder `name` a library, and its `tests/` folder the program `name-tests`.
# Files in `tests/support/` become `name-testing`, which the tests of higher layers link too.
function(vorlund_layer name)
  cmake_parse_arguments(LAYER "" "ABOVE" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${name}/tests/*.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${name}/tests/support/*.cpp)
  list(REMOVE_ITEM sources ${tests} ${PROJECT_SOURCE_DIR}/${name}/Main.cpp)
  list(REMOVE_ITEM tests ${support} "")

  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC vorlund-prelude ${LAYER_ABOVE})
  target_precompile_headers(${name} REUSE_FROM vorlund-prelude)

  if(support)
    add_library(${name}-testing STATIC ${support})
    target_precompile_headers(${name}-testing REUSE_FROM vorlund-test-prelude)
    set(scope PUBLIC)
  else()
    add_library(${name}-testing INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name}-testing ${scope} ${name} vorlund-test-prelude)
  if(LAYER_ABOVE)
    target_link_libraries(${name}-testing ${scope} ${LAYER_ABOVE}-testing)
  endif()

  if(tests)
    add_executable(${name}-tests ${tests})
    target_link_libraries(${name}-tests PRIVATE ${name}-testing GTest::gtest_main)
    target_precompile_headers(${name}-tests REUSE_FROM vorlund-test-prelude)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 900)
  endif()
endfunction()

# Makes a library that holds nothing but one precompiled header.
function(vorlund_prelude name header)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE <${header}>)
endfunction()
