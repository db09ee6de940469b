# The main window through its real widgets, on the offscreen platform.
add_executable(test_main_window
  ${CMAKE_CURRENT_LIST_DIR}/qt_gtest_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_main_window_play.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_main_window_access.cpp
)
target_link_libraries(test_main_window PRIVATE panoly_main_window Qt6::Test GTest::gtest)
gtest_discover_tests(test_main_window
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT ${PANOLY_QT_TEST_ENV} TIMEOUT 120)

# The program itself takes no arguments and must not trip over any.
add_test(NAME panoly_ignores_arguments
  COMMAND sh -c "$<TARGET_FILE:panoly> --bogus -x 'a b' -platform offscreen -quit-after-start & pid=$!; sleep 2; kill $pid; wait $pid; test $? -eq 143")
set_tests_properties(panoly_ignores_arguments PROPERTIES ENVIRONMENT ${PANOLY_QT_TEST_ENV})
