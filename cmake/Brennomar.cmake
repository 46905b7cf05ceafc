# brennomar_test(NAME <name> SOURCES <files...> LIBS <libs...>)
# One QtTest program per unit, run offscreen with a per-function timeout so that
# a dialog left open fails the test instead of hanging it. Headers in tests/support (the
# editor bench BancoEditori.h) are on every test's include path.
function(brennomar_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
  # Benches and fixtures every application's tests share.
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=60000;QT_MEDIA_BACKEND=gstreamer;ASAN_OPTIONS=detect_leaks=0;${T_ENV}"
    TIMEOUT 300)
endfunction()

# brennomar_applicazione(<name>)
# One application folder of src/: a static library of every source in the folder, on the
# toolkit layer.
function(brennomar_applicazione nome)
  file(GLOB sorgenti CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${nome} STATIC ${sorgenti})
  target_include_directories(${nome} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${nome} PUBLIC ui)
endfunction()
