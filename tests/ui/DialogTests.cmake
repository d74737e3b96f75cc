# Qt Test programs of the secondary windows (varanel_ui_test comes from CMakeLists.txt).
foreach(test Editlevel Editsequence Incgrid Saveas Viewcomputed)
    string(TOLOWER ${test} name)
    varanel_ui_test(varanel_${name}_tests ${test}Test.cpp)
endforeach()

# Pictures of the dialogs for scripts/screenshots; the test only checks that they can be made.
add_executable(varanel_dialog_screenshots DialogScreenshots.cpp)
target_link_libraries(varanel_dialog_screenshots PRIVATE varanel_ui)
add_test(NAME varanel_dialog_screenshots COMMAND varanel_dialog_screenshots ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(varanel_dialog_screenshots PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
