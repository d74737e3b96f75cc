#pragma once

#include "model/Sequence.h"
#include "plan/SequencePlan.h"
#include "ui/DocumentSite.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class TElectrodeGrid;
class TDesignControls;
class TElectrodeGridView;
class TQualityControls;
class TSurveyDocument;
class TUpDown;

// The main window: it owns the survey document for the whole run, leads the operator through the
// four set-up steps (measurement type, grid dimensions, electrode grid, arrays and sequence) and
// carries the File and Help menus. Its member definitions are split by concern: Main.cpp start-up,
// close and menus; MainLayout.cpp and MainQuadripolePanel.cpp the controls; MainWizard.cpp the
// set-up steps; MainGrid.cpp the electrode grid; MainArrays.cpp the array panel, Compute and View;
// MainFile.cpp the File menu; MainUnsaved.cpp the question before unsaved work is lost and the title;
// MainUndo.cpp the Edit menu; MainStatus.cpp the status bar; MainRecent.cpp File > Open Recent;
// MainKeyboard.cpp the shortcuts and the focus through the steps; MainPicture.cpp the Picture button;
// MainRollAlong.cpp the Roll-along button; MainExchange.cpp the imports and exports; MainDocument.cpp what
// the survey document asks of the window.
class TMainFrm : public QMainWindow, private TDocumentSite {
    Q_OBJECT
  public:
    TMainFrm();
    ~TMainFrm() override;

    // The one survey document, from construction until the window is destroyed.
    std::unique_ptr<TSequence> Document;
    // The life of the document: its file, unsaved work, recent files and the File menu's commands.
    std::unique_ptr<TSurveyDocument> SurveyDocument;
    // The folder the file dialogs start in, with its trailing separator (the survey document's).
    QString& LastDirectory;

    // Opens the file as File > Open does with it chosen (the command line).
    void OpenDocumentFile(const QString& fileName);

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Runs ChannelEdnExit when the focus leaves the channel box.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    // Set-up steps.
    void TypeOfMeasurementClick();
    void Next1BtnClick();
    void Previous2BtnClick();
    void Next2BtnClick();
    void Previous3BtnClick();
    void VerifGridBtnClick();
    void ClearBtnClick();
    void New3BtnClick();
    void Previous4BtnClick();
    // Electrode grid.
    void StringGridMouseDown();
    void StringGridMouseMove();
    void StringGridMouseUp();
    void StringGridClick();
    void StringGridGetEditText(int col, int row, QString& text);
    void StringGridKeyUp(int key, Qt::KeyboardModifiers shift);
    void StringGridRowMoved(int fromIndex, int toIndex);
    void StringGridColumnMoved(int fromIndex, int toIndex);
    void GridFunction1Click();
    // Edit menu.
    void Undo1Click();
    void Redo1Click();
    // Help menu.
    void Rubriquedaide1Click();
    void Homepage1Click();
    void Productsupport1Click();
    void Lastupdate1Click();
    void Apropos1Click();
    // Array panel.
    void ArrayTypeListChange();
    void BoreholeArrayTypeListChange();
    void Spacing2CBChange();
    void Spacing3CBChange();
    void DepthLevelBtnClick();
    // Channel count, Compute and View.
    void ChannelEdnExit();
    void ChannelEdnUpDownChanging();
    void ComputeBtnClick();
    void ViewBtnClick();
    void PictureBtnClick();
    void RollAlongBtnClick();
    // File menu.
    void Newsurvey1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    // Exchange with other tools (File menu).
    void Importsequence1Click();
    void ExportClick(QAction* action);
    void Importelectrodes1Click();
    // Optimiser choice and time per injection.
    void KeepOrderChkClick();
    // Enables the choices that shape the optimised order unless the generated order is kept.
    void ShowOrderChoices();
    void InjectionTimeEdnExit();

  private:
    // Work not saved yet (MainUnsaved.cpp).
    void SetUnsavedWork(bool unsaved);
    // Asks whether to save unsaved work before it is thrown away; answers whether to go on.
    bool MayDiscardWork();

    // What the survey document asks of the window (MainDocument.cpp).
    QWidget* DialogParent() override;
    void ShowTitle(const QString& title, bool modified) override;
    std::optional<TSaveChoice> AskSaveChoice(const QString& fileName) override;
    void ReturnToFirstStep() override;
    bool AtArrayStep() const override;
    void ShowReplacedElectrodes() override;
    bool CommitGrid() override;
    void CloseGridEditStep() override;
    void MarkGridSaved() override;
    void StorePlanningEdits() override;
    void SelectSurfaceSurvey() override;
    TPlanOptions CurrentPlanOptions() override;
    void PlanAndShow(bool generate) override;
    void ShowSequencePlanned(bool planned) override;
    void Tell(const QString& text) override;
    bool PlanAgain(bool generate, const TPlanOptions& options) override;

    // The array list's design entry (MainDesign.cpp): whether it is the surface array chosen, its
    // budget shown in place of the spacings, the line designed within the budget (false when refused,
    // the operator told why) and the design's figures, its order kept.
    bool DesignChosen() const;
    void ShowDesignChoice();
    bool DesignLine(const TPlanOptions& options);
    TPlanResult PlanDesign(TPlanOptions options);
    // The budget in injections of the design chosen: 0 when the arrays generate the sequence, -1 when
    // the typed budget is refused.
    int32_t DesignBudget(double injectionTime) const;
    TDesignOptions DesignModel() const;

    // Undo and redo of the grid's changes (MainUndo.cpp).
    void BuildEditMenu();
    void ReplayGridEdit(bool back);
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    // The grid function on the selected cells, from the keyboard.
    QAction* GridFunction1 = nullptr;

    // The status bar (MainStatus.cpp).
    void BuildStatusBar();
    // Shows what just happened in the status bar for a few seconds.
    void Say(const QString& text);
    void GridCellWritten(int col, int row, const QString& before, const QString& after);

    // File > Open Recent (MainRecent.cpp).
    void BuildRecentMenu();
    void FillRecentMenu();
    void OpenRecentFile(const QString& fileName);
    QMenu* OpenRecent1 = nullptr;

    // Shortcuts and the focus through the steps (MainKeyboard.cpp).
    void BuildKeyboard();
    void ConnectStepFocus();
    void FocusStep(QWidget* step);
    void LeaveGrid(bool forward);
    void WatchGridEditorKeys(QWidget* focused);
    // Whether the event is an undo or redo key pressed in the grid's cell editor, for the window.
    bool GridEditorUndoKey(QObject* watched, QEvent* event) const;
    void Quit1Click();
    void ComputeShortcutClick();
    void MenuBarShortcutClick();
    QAction* Quit1 = nullptr;
    QAction* ComputeShortcut = nullptr;
    // F10 opens the menu bar.
    QAction* MenuBarShortcut = nullptr;

    // The least width of the array panel and of the panel below it.
    static constexpr int SidePanelWidth = 185;

    void BuildControls();
    void BuildMenu();
    QFrame* BuildTopPanel();
    QGroupBox* BuildTypeOfMeasurementGb();
    void ShowChosenSurveyType();
    QGroupBox* BuildElectrodeLocationGb();
    QFrame* BuildBottomPanel();
    QFrame* BuildCoordinatePanel();
    QFrame* BuildQuadripolePanel1();
    QGroupBox* BuildSpacingGb(const char* name, const QString& caption, QComboBox* spacingList,
                              QToolButton* levelButton, QLabel* levelText);
    QGroupBox* BuildMultiChannelGb();
    QLayout* BuildOptimiserControls();
    void ConnectOptimiserHandlers();
    // How Compute runs: the survey type, the optimiser chosen and the time per injection kept (a
    // time still being typed is checked and kept first).
    TPlanOptions PlanOptions();
    // The options as the controls stand, no typing taken first.
    TPlanOptions ChosenOptions();
    void ShowKeptChoices(const TPlanOptions& kept);
    void KeepPlanChoices();
    void ConnectArrayHandlers();
    void BuildSaveAndNew();
    void ConnectFileHandlers();
    void BuildExchangeMenu();
    void ConnectExchangeHandlers();
    // Generates the sequence (or takes the table as it stands), optimises it and shows the figures.
    void PlanAndShowFigures(bool generate);
    void ConnectHandlers();
    void ConnectGridHandlers();

    void FormActivate();
    void FormCloseQuery();
    // Enables or disables every control directly inside the container and, with the deep flag,
    // every control directly inside each of those. The container itself is left as it is.
    static void SetChildrenEnabled(QWidget* container, bool enabled, bool deep);
    void ShowHelp();

    // The survey type as the grid is built for it: whether BoreholeRb itself is enabled.
    bool BoreholeEnabled() const;
    void ReadRealEdit(QLineEdit* edit, float& field);
    // Offers an origin for typed offsets a float cannot hold (MainOrigin.cpp); false when refused.
    bool HoldTypedOffsets();
    void OriginBtnClick();
    void ShowOrigin();
    void ShowGridFields();
    // Asks whether to drop the electrodes that no cell of the grid just built shows; false when the
    // operator goes back to the grid dimensions instead.
    bool DropElectrodesNotInGrid(const QString& offGrid);
    void SetArrayPanelFromDocument();
    // Spacing k (1 or 2) from its list: factor = entry + 1; "Not used" also clears its levels.
    void SpacingListChange(int k, const QComboBox* spacingList, QToolButton* levelButton);
    // Clears every level of spacing k and shows its count, 0.
    void ClearLevels(int k);
    // The level count display of spacing k (0, 1 or 2).
    QLabel* LevelText(int k) const;
    // Commits the grid into the electrode table (TElectrodeGrid::Commit).
    bool GridToElectrodes();

    // Where the help manual is: "Varanel.html" beside the program or in its installed data folder.
    QString HelpFile;
    bool Activated = false;

    // Menu.
    QMenu* File1 = nullptr;
    QAction* Newsurvey1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Saveas1 = nullptr;
    QAction* Importsequence1 = nullptr;
    QMenu* Exportsequence1 = nullptr;
    QAction* Importelectrodes1 = nullptr;
    QMenu* Voir1 = nullptr;
    QAction* Rubriquedaide1 = nullptr;
    QMenu* Orvandeontheweb1 = nullptr;
    QAction* Homepage1 = nullptr;
    QAction* Productsupport1 = nullptr;
    QAction* Lastupdate1 = nullptr;
    QAction* Apropos1 = nullptr;

    // Step 1.
    QFrame* TopPanel = nullptr;
    QGroupBox* TypeOfMeasurementGb = nullptr;
    QRadioButton* SurfaceRb = nullptr;
    QRadioButton* BoreholeRb = nullptr;
    QPushButton* Next1Btn = nullptr;

    // Step 2.
    QGroupBox* ElectrodeLocationGb = nullptr;
    QLabel* XGridSpacingLbl = nullptr;
    QLineEdit* XGridSpacingLblx = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* XGridOffsetLblx = nullptr;
    QLabel* XGridSizeLbl = nullptr;
    QLineEdit* LineGridXTxt = nullptr;
    TUpDown* LineGridXUD = nullptr;
    QLabel* YGridSpacingLbl = nullptr;
    QLabel* ZGridSpacingLbl = nullptr;
    QLineEdit* YZGridSpacingLblx = nullptr;
    QLabel* YGridOffsetLbl = nullptr;
    QLabel* ZGridOffsetLbl = nullptr;
    QLineEdit* YZGridOffsetLblx = nullptr;
    QLabel* YGridSizeLbl = nullptr;
    QLabel* ZGridSizeLbl = nullptr;
    QLineEdit* LineGridYZTxt = nullptr;
    TUpDown* LineGridYZUD = nullptr;
    QPushButton* Previous2Btn = nullptr;
    QPushButton* Next2Btn = nullptr;
    // The document's origin, shown when it is not 0.
    QLabel* OriginLbl = nullptr;
    QPushButton* OriginBtn = nullptr;

    // Step 3: the electrode grid and its view.
    TElectrodeGrid* ElectrodeGrid = nullptr;
    TElectrodeGridView* StringGrid = nullptr;
    QFrame* BottomPanel = nullptr;
    QFrame* CoordinatePanel = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Previous3Btn = nullptr;
    QPushButton* VerifGridBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QLabel* NbNodesLbl = nullptr;
    QLabel* NbNodesLblx = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* New3Btn = nullptr;

    // Step 4.
    QFrame* QuadripolePanel1 = nullptr;
    QLabel* ArrayTypeLbl = nullptr;
    QComboBox* ArrayTypeList = nullptr;
    QComboBox* BoreholeArrayTypeList = nullptr;
    QGroupBox* FirstSpacingGb = nullptr;
    QToolButton* DepthLevel1Btn = nullptr;
    QLabel* DepthLevel1Txt = nullptr;
    QGroupBox* SecondSpacingGb = nullptr;
    QComboBox* Spacing2CB = nullptr;
    QToolButton* DepthLevel2Btn = nullptr;
    QLabel* DepthLevel2Txt = nullptr;
    QGroupBox* ThirdSpacingGb = nullptr;
    QComboBox* Spacing3CB = nullptr;
    QToolButton* DepthLevel3Btn = nullptr;
    QLabel* DepthLevel3Txt = nullptr;
    QGroupBox* MultiChannelGb = nullptr;
    QLabel* NbChannelLbl = nullptr;
    QLineEdit* ChannelEdn = nullptr;
    TUpDown* ChannelEdnUpDown = nullptr;
    QLabel* OptimisationLbl = nullptr;
    QComboBox* OptimiserCB = nullptr;
    // Keeps the generated order: no multi-channel optimisation.
    QCheckBox* KeepOrderChk = nullptr;
    QLabel* InjectionTimeLbl = nullptr;
    QLineEdit* InjectionTimeEdn = nullptr;
    // The time per injection last kept from the box.
    double InjectionTime = DefaultInjectionTime;
    // The multiple-gradient separations, reciprocals and polarisation choices.
    TQualityControls* QualityControls = nullptr;
    // The budget of the design entry.
    TDesignControls* DesignControls = nullptr;
    QPushButton* ComputeBtn = nullptr;
    QPushButton* ViewBtn = nullptr;
    // Opens the picture window; enabled once a sequence is computed.
    QPushButton* PictureBtn = nullptr;
    // Opens the roll-along dialog (MainRollAlong.cpp).
    QPushButton* RollAlongBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFrame* QuadripolePanel2 = nullptr;
    QPushButton* Previous4Btn = nullptr;
};
