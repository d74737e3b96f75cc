# Qt Test programs of the secondary windows (varanel_ui_test comes from CMakeLists.txt).
foreach(test Editlevel Editsequence Incgrid Saveas Viewcomputed)
    string(TOLOWER ${test} name)
    varanel_ui_test(varanel_${name}_tests ${test}Test.cpp)
endforeach()

