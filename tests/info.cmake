# The Info window: its animation headless on the virtual clock, and the Qt
# window on the offscreen platform.
add_executable(test_info_animace ${CMAKE_CURRENT_LIST_DIR}/test_info_animace.cpp)
target_link_libraries(test_info_animace PRIVATE panoly_info_animace GTest::gtest_main)
gtest_discover_tests(test_info_animace DISCOVERY_TIMEOUT 60)

add_executable(test_info_okno ${CMAKE_CURRENT_LIST_DIR}/test_info_okno.cpp)
target_link_libraries(test_info_okno PRIVATE panoly_info Qt6::Test GTest::gtest)
gtest_discover_tests(test_info_okno
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT ${PANOLY_QT_TEST_ENV})
