# Qt Test programs of the secondary windows, on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

function(varanel_dialog_test name)
    add_executable(${name} ${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE varanel_ui Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

varanel_dialog_test(EditlevelTest)
varanel_dialog_test(EditsequenceTest)
varanel_dialog_test(IncgridTest)
varanel_dialog_test(SaveasTest)
varanel_dialog_test(ViewcomputedTest)

# Pictures of the dialogs for scripts/screenshots; the test only checks that they can be made.
add_executable(varanel_dialog_screenshots DialogScreenshots.cpp)
target_link_libraries(varanel_dialog_screenshots PRIVATE varanel_ui)
add_test(NAME DialogScreenshots COMMAND varanel_dialog_screenshots ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(DialogScreenshots PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
