# The main window at a device pixel ratio of 2, on the offscreen platform
# (the test sets QT_SCALE_FACTOR=2 itself).
if(NOT DEFINED PANOLY_QT_TEST_ENV)
  set(PANOLY_QT_TEST_ENV "QT_QPA_PLATFORM=offscreen")
endif()
add_executable(test_hidpi ${CMAKE_CURRENT_LIST_DIR}/test_hidpi.cpp)
target_link_libraries(test_hidpi PRIVATE panoly_main_window Qt6::Test GTest::gtest)
gtest_discover_tests(test_hidpi
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT ${PANOLY_QT_TEST_ENV} TIMEOUT 60)
