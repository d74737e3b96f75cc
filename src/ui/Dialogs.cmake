# The secondary windows: level, grid-function, statistics, viewer and save options dialogs.
target_sources(varanel_ui PRIVATE
    DialogParts.cpp
    Editlevel.cpp
    Editsequence.cpp
    ElectrodeTableModel.cpp
    Incgrid.cpp
    QuadripoleTableModel.cpp
    RadioGroup.cpp
    Saveas.cpp
    ShortFileName.cpp
    ViewerTableModel.cpp
    Viewcomputed.cpp
)
