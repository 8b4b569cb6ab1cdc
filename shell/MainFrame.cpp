/*
 * Builds the program's main window and routes its commands. The menus, toolbar buttons and keys
 * lead to OnCommand, which asks a command's updater whether it may run and then calls its handler;
 * both are looked up by command id in maps that SetCommandHandler fills, from here or from
 * outside. The setup steps in the constructor depend on one another, since the toolbar, the keys
 * and the dock reuse actions and menus made earlier. The rest covers what surrounds the list:
 * title, recent files, file dialogs, dropped files, status messages, and the window layout kept
 * between runs.
 */
#include "shell/MainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include "document/Quelm2Doc.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModalDialog.h"
#include "platform/qt/Translations.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/RecentFileList.h"
#include "shell/SplashWnd.h"
#include "ui/chart/CharacteristicPanel.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveView.h"
#include "ui/sizing/AddValveDlg.h"

// Marked for translation but kept in English here; UpdateFrameTitle looks up the translation at
// run time, when the language is known.
const char CMainFrame::kWindowTitleText[] =
    QT_TRANSLATE_NOOP("CMainFrame", "Valve sizing & selection program 2.1");
// The untranslated title. The array it is built from is constant data, so it is ready before this
// initialiser runs.
const QString CMainFrame::kWindowTitle = QString::fromLatin1(kWindowTitleText);
const QString CMainFrame::kWindowStateKey = QStringLiteral("Settings/WindowState");

namespace {

// One key of one command. A command may have several rows, as Copy has Ctrl+C and Ctrl+Insert, but
// a key may stand in one row only, because Qt triggers neither action when two claim the same key.
struct Accelerator {
    QKeySequence key;
    int id;
};

// The accelerator table, in its own order.
const Accelerator kAccelerators[] = {
    {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
    {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
    {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
    {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT},
    {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
    {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
    {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
    {QKeySequence(Qt::Key_Delete), ID_REMOVE_VALVE},
    {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
    {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
    {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
    {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
    {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
    {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
    {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
    {QKeySequence(Qt::CTRL | Qt::Key_Y), ID_EDIT_REDO},
    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ID_EDIT_REDO},
    // A row is added with Insert as it is removed with Delete; F2 edits, as it renames
    // elsewhere.
    {QKeySequence(Qt::Key_Insert), ID_ADD_NEW_VALVE},
    {QKeySequence(Qt::Key_F2), ID_EDIT_VALVE},
};

// Greyed menu items can be highlighted too, so that their prompts show and the keyboard and
// screen readers reach every item.
class MenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The other hints pass through to the underlying style, so the menus keep their platform
        // look.
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

// The order of the steps matters. CreateToolBar and CreateAccelerators look up actions made by
// CreateMenus, CreateCharacteristicDock adds to the View menu, and RestoreWindowState can place
// only bars and docks that already exist. The final UpdateCommandUI greys what has no handler yet.
CMainFrame::CMainFrame(CQuelm2Doc* document) : m_pDocument(document) {
    setObjectName(QStringLiteral("MainFrame"));

    m_pView = new CValveView(document, this);
    m_pList = new CValveListController(m_pView);
    setCentralWidget(m_pView);

    CreateMenus();
    CreateToolBar();
    CSplashWnd::ShowSplash(this);
    CreateStatusBar();
    CreateAccelerators();
    BindFrameCommands();
    CreateCharacteristicDock();
    BindListCommands();
    RestoreWindowState();

    // The selection, the list, the history and the clipboard: the controller tells of each.
    connect(m_pList, &CValveListController::CommandStateChanged, this,
            &CMainFrame::UpdateCommandUI);
    // The toolbar can also be shown or hidden without OnBarCheck, for example by restoring the
    // layout, and the check mark in the View menu has to follow.
    connect(m_pToolBar, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandUI);
    connect(m_pView, &CValveView::ContextMenuWanted, this, &CMainFrame::ShowContextMenu);
    connect(m_pList, &CValveListController::StatusMessage, this, &CMainFrame::SetMessageText);
    setAcceptDrops(true);
    UpdateFrameTitle();
    UpdateRecentFileMenu();
    UpdateCommandUI();
    m_pView->setFocus();
}

CMainFrame::~CMainFrame() = default;

// Null for an id that was not passed to AddCommand. The toolbar, context menu and recent file code
// use the result unchecked, so the ids they name must have been added before.
QAction* CMainFrame::CommandAction(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

// Creates the one action that menus, toolbar and context menu share for a command, so that
// enabling, checking or renaming it shows in all of them. Add an id once: a second call would
// replace the map entry, and UpdateCommandUI would no longer reach the first action.
QAction* CMainFrame::AddCommand(int id, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(QStringLiteral("ID_%1").arg(id));
    action->setStatusTip(CommandPrompt(id));
    action->setToolTip(CommandToolTip(id));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_actions[id] = action;
    return action;
}

// Adds a command to a menu and notes the key named in its text. The key is not active yet:
// CreateAccelerators reads the noted property and sets the shortcuts, together with the command's
// other keys.
QAction* CMainFrame::AddMenuCommand(QMenu* menu, int id, const QString& menuText) {
    // "&New\tCtrl+N": the part after the tab is the accelerator that the menu shows.
    const int tab = menuText.indexOf(u'\t');
    // Without a tab the index is -1 and the whole text is used. For "&New\tCtrl+N" the index is 4,
    // so the text is "&New" and the key is read from position 5.
    QAction* action = AddCommand(id, tab < 0 ? menuText : menuText.left(tab));
    if (tab >= 0) {
        m_menuShortcuts[id] = action;
        action->setProperty("menuKey", QKeySequence(menuText.mid(tab + 1)));
    }
    menu->addAction(action);
    return action;
}

// Creates most of the command actions as a side effect of filling the menus, which is why it runs
// before the toolbar and the keys are set up. Items whose handlers are bound later stay grey until
// then.
void CMainFrame::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    AddMenuCommand(file, ID_FILE_NEW, tr("&New\tCtrl+N"));
    AddMenuCommand(file, ID_FILE_OPEN, tr("&Open...\tCtrl+O"));
    AddMenuCommand(file, ID_FILE_SAVE, tr("&Save\tCtrl+S"));
    AddMenuCommand(file, ID_FILE_SAVE_AS, tr("Save &As..."));
    AddMenuCommand(file, ID_FILE_EXPORT, tr("&Export..."));
    AddMenuCommand(file, ID_PROJECT_DATA, tr("Project &data..."));
    file->addSeparator();
    AddMenuCommand(file, ID_FILE_PRINT, tr("&Print...\tCtrl+P"));
    AddMenuCommand(file, ID_FILE_PRINT_PREVIEW, tr("Print Pre&view"));
    AddMenuCommand(file, ID_FILE_PRINT_SETUP, tr("P&rint Setup..."));
    file->addSeparator();
    // The first entry doubles as the greyed "Recent File" item while the list is empty.
    for (int i = 0; i < kRecentFileCount; ++i)
        AddMenuCommand(file, ID_FILE_MRU_FILE1 + i, tr("Recent File"));
    file->addSeparator();
    AddMenuCommand(file, ID_APP_EXIT, tr("E&xit"));
    // Refreshed at each opening, because the entries' texts are made relative to the current
    // folder, which may have changed since the list did.
    connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFileMenu);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    AddMenuCommand(edit, ID_EDIT_UNDO, tr("&Undo\tCtrl+Z"));
    AddMenuCommand(edit, ID_EDIT_REDO, tr("&Redo\tCtrl+Y"));
    edit->addSeparator();
    AddMenuCommand(edit, ID_EDIT_CUT, tr("Cu&t\tCtrl+X"));
    AddMenuCommand(edit, ID_EDIT_COPY, tr("&Copy\tCtrl+C"));
    AddMenuCommand(edit, ID_EDIT_PASTE, tr("&Paste\tCtrl+V"));
    edit->addSeparator();
    AddMenuCommand(edit, ID_ADD_NEW_VALVE, tr("&Add new valve...\tIns"));
    AddMenuCommand(edit, ID_EDIT_VALVE, tr("&Edit valve...\tF2"));
    AddMenuCommand(edit, ID_REMOVE_VALVE, tr("Remove valve"));
    edit->addSeparator();
    AddMenuCommand(edit, ID_CALCULATION_SHEET, tr("Calculation &sheet..."));
    AddMenuCommand(edit, ID_BALANCE_CIRCUITS, tr("&Balance circuits..."));

    QMenu* view = menuBar()->addMenu(tr("&View"));
    AddMenuCommand(view, ID_VIEW_TOOLBAR, tr("&Toolbar"))->setCheckable(true);
    AddMenuCommand(view, ID_VIEW_STATUS_BAR, tr("&Status Bar"))->setCheckable(true);
    // Kept so that CreateCharacteristicDock can append the chart toggle and the language menu once
    // the dock exists.
    m_pViewMenu = view;

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    AddMenuCommand(help, ID_PROGRAM_HELP, tr("&Help"));
    AddMenuCommand(help, ID_APP_ABOUT, tr("&About Quelm..."));

    auto* menuStyle = new MenuStyle;
    // QWidget::setStyle does not take ownership, so the window owns the one style object that
    // these menus share.
    menuStyle->setParent(this);
    for (QMenu* menu : {file, edit, view, help}) {
        menu->setStyle(menuStyle);
        connect(menu, &QMenu::aboutToHide, this, [this] {
            // Once no menu is open any more, the idle message returns.
            QTimer::singleShot(0, this, [this] {
                // The check waits for the event loop because the closing menu still counts as the
                // active popup while aboutToHide is sent. Moving from File straight to Edit finds
                // the next menu open and leaves its prompt alone.
                if (!qobject_cast<QMenu*>(QApplication::activePopupWidget())) ShowIdleMessage();
            });
        });
    }
}

// Offers the languages as an exclusive group with the stored choice checked. Picking one only
// stores it and tells the user to restart; the texts already on screen stay as they are.
void CMainFrame::CreateLanguageMenu(QMenu* view) {
    QMenu* menu = view->addMenu(tr("&Language"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    // Language names are written in their own language, so that anyone finds theirs.
    const struct {
        QString code;
        QString text;
        const char* name;
    } choices[] = {
        {QString(), tr("&System default"), "LanguageSystem"},
        {QStringLiteral("en"), QStringLiteral("&English"), "LanguageEnglish"},
        {QStringLiteral("de"), QStringLiteral("&Deutsch"), "LanguageGerman"},
    };
    const QString chosen = ChosenLanguage();
    for (const auto& choice : choices) {
        QAction* action = menu->addAction(choice.text);
        action->setObjectName(QLatin1String(choice.name));
        action->setCheckable(true);
        action->setChecked(choice.code == chosen);
        action->setStatusTip(tr("Use this language from the next start of the program"));
        group->addAction(action);
        // The code is copied into the lambda, since the array of choices is gone once this
        // function returns.
        connect(action, &QAction::triggered, this, [this, code = choice.code] {
            SetChosenLanguage(code);
            ShowAppMessage(this, tr("The language changes when the program is started again."),
                           MessageButtons::Ok, MessageIcon::Information);
        });
    }
}

void CMainFrame::CreateToolBar() {
    m_pToolBar = new QToolBar(tr("Toolbar"), this);
    // saveState and restoreState identify bars and docks by object name, so changing this name
    // would lose the toolbar's place in layouts already saved.
    m_pToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    m_pToolBar->setAllowedAreas(Qt::TopToolBarArea);
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);

    struct Button {
        int id;  // 0: separator
        const char* icon;
    };
    const Button buttons[] = {
        {ID_FILE_NEW, "new"},     {ID_FILE_OPEN, "open"}, {ID_FILE_SAVE, "save"},    {0, nullptr},
        {ID_EDIT_CUT, "cut"},     {ID_EDIT_COPY, "copy"}, {ID_EDIT_PASTE, "paste"},  {0, nullptr},
        {ID_FILE_PRINT, "print"}, {0, nullptr},           {ID_PROGRAM_HELP, "help"},
    };
    for (const Button& button : buttons) {
        if (button.id == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        // The menu's own action, not a new one: the button follows its enabled state, and a click
        // takes the same way through OnCommand. CreateMenus must have added the id, as the pointer
        // is used unchecked.
        QAction* action = CommandAction(button.id);
        action->setIcon(QIcon(QStringLiteral(":/images/toolbar/%1.svg").arg(button.icon)));
        m_pToolBar->addAction(action);
        QWidget* widget = m_pToolBar->widgetForAction(action);
        // The buttons can be reached with Tab, while a mouse click leaves the focus in the list,
        // so that Cut or Copy still applies to what the user was working on.
        widget->setFocusPolicy(Qt::TabFocus);
        const QString tip = CommandToolTip(button.id);
        // An icon-only button has no text for a screen reader, so the tool tip serves as its name;
        // Help has none and gets a fixed one.
        widget->setAccessibleName(tip.isEmpty() ? tr("Help") : tip);
        widget->setAccessibleDescription(CommandPrompt(button.id));
    }
    // The Help button has a prompt but no tool tip of its own.
    m_pHelpButton =
        qobject_cast<QToolButton*>(m_pToolBar->widgetForAction(CommandAction(ID_PROGRAM_HELP)));
    // Qt falls back to the action's text when a tool tip is empty, so the button would show one
    // after all; eventFilter swallows it.
    if (m_pHelpButton) m_pHelpButton->installEventFilter(this);
}

// Messages go to a permanent label rather than through QStatusBar::showMessage, so SetMessageText
// has one place to write to, and this must run before the first message is set.
void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    m_pMessagePane = new QLabel(bar);
    m_pMessagePane->setObjectName(QStringLiteral("MessagePane"));
    m_pMessagePane->setAccessibleName(tr("Status"));
    bar->addWidget(m_pMessagePane, 1);
    ShowIdleMessage();
    // No lock key indicators: Qt has no portable way to read the lock keys.
}

// Gives each command its keys. The table is first grouped by id, because setShortcuts replaces the
// whole list of an action and has to be called once with all its keys.
void CMainFrame::CreateAccelerators() {
    // Commands that are not on any menu.
    for (const auto& [id, text] : {std::pair{ID_VALVE_NOTES, QT_TR_NOOP("&Notes...")},
                                   std::pair{ID_NEXT_PANE, QT_TR_NOOP("Next Pane")},
                                   std::pair{ID_PREV_PANE, QT_TR_NOOP("Previous Pane")}}) {
        // These get an action although no menu shows them, because OnCommand refuses an id without
        // one and the context menu needs the one for the notes.
        addAction(AddCommand(id, tr(text)));
    }

    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& accelerator : kAccelerators)
        keys[accelerator.id] << accelerator.key;
    for (auto& [id, sequences] : keys) {
        if (m_menuShortcuts.count(id) != 0) {
            // The key the menu names comes first, as the menu shows the first one.
            const QKeySequence named = CommandAction(id)->property("menuKey").value<QKeySequence>();
            // Undo collects Alt+Backspace and then Ctrl+Z from the table; its menu text names
            // Ctrl+Z, so the list becomes Ctrl+Z, Alt+Backspace. A named key that is not in the
            // table is not added, and the table's order stays.
            if (sequences.removeAll(named) > 0) sequences.prepend(named);
            CommandAction(id)->setShortcuts(sequences);
            continue;
        }
        // Other keys live on hidden actions, so that menu texts stay exactly as they are and a
        // key of a disabled command is still taken, and does nothing.
        auto* accelerator = new QAction(this);
        accelerator->setObjectName(QStringLiteral("ACCEL_%1").arg(id));
        accelerator->setShortcuts(sequences);
        connect(accelerator, &QAction::triggered, this, [this, id = id] { OnCommand(id); });
        addAction(accelerator);
    }
}

// Binds the commands that the window itself or the controller can carry out without a state to
// check. Those given no updater are enabled as soon as they are bound.
void CMainFrame::BindFrameCommands() {
    CValveListController* list = m_pList;
    SetCommandHandler(ID_FILE_PRINT, [list] { list->OnFilePrint(); });
    SetCommandHandler(ID_FILE_PRINT_PREVIEW, [list] { list->OnFilePrintPreview(); });
    SetCommandHandler(ID_PROGRAM_HELP, [list] { list->OnProgramHelp(); });
    // The pane commands act only in a split window, and this one has no splitter.
    for (const int id : {ID_NEXT_PANE, ID_PREV_PANE})
        SetCommandHandler(
            id, [] {}, [](QAction* cmdUI) { cmdUI->setEnabled(false); });

    SetCommandHandler(
        ID_VIEW_TOOLBAR, [this] { OnBarCheck(m_pToolBar); },
        [this](QAction* cmdUI) { UpdateControlBarMenu(cmdUI, m_pToolBar); });
    SetCommandHandler(
        ID_VIEW_STATUS_BAR, [this] { OnBarCheck(statusBar()); },
        [this](QAction* cmdUI) { UpdateControlBarMenu(cmdUI, statusBar()); });
}

// Adds the dock at its default place; RestoreWindowState runs later and may move or hide it.
void CMainFrame::CreateCharacteristicDock() {
    // The chart panel at the right of the list; where the user left it last time, if anywhere.
    m_pCharacteristicDock = new CCharacteristicDock(this);
    ShowListOnChart(*m_pList, *m_pCharacteristicDock->Panel());
    addDockWidget(Qt::RightDockWidgetArea, m_pCharacteristicDock);
    // Qt keeps this action's check mark in step with the dock. It has no command id and stays
    // outside m_actions, so UpdateCommandUI does not grey it for lack of a handler.
    QAction* toggle = m_pCharacteristicDock->toggleViewAction();
    toggle->setText(tr("&Characteristic"));
    toggle->setStatusTip(tr("Show or hide the valve characteristic chart"));
    toggle->setToolTip(tr("Toggle Characteristic"));
    m_pViewMenu->addAction(toggle);
    m_pViewMenu->addSeparator();
    CreateLanguageMenu(m_pViewMenu);
}

void CMainFrame::RestoreWindowState() {
    // On the first run the value is missing and the byte array empty; restoreState then changes
    // nothing and the default layout stands.
    restoreState(QSettings().value(kWindowStateKey).toByteArray());
    // The state holds the toolbar too, whose showing is not kept from one run to the next.
    m_pToolBar->setVisible(true);
}

// Called from closeEvent once closing is certain and while the bars and docks are still in place,
// so that the saved layout is the one the user saw.
void CMainFrame::SaveWindowState() const {
    // Unchanged, it is left alone, so that closing does not rewrite the settings file.
    QSettings settings;
    const QByteArray state = saveState();
    if (settings.value(kWindowStateKey).toByteArray() != state)
        settings.setValue(kWindowStateKey, state);
}

// Binds the list's commands from a table that pairs each action method with the method that sets
// its enabled state, so a new list command needs one row here besides its menu entry.
void CMainFrame::BindListCommands() {
    CValveListController* list = m_pList;
    using Controller = CValveListController;
    struct ListCommand {
        int id;
        void (Controller::*run)();
        void (Controller::*update)(QAction*) const;
    };
    const ListCommand commands[] = {
        {ID_ADD_NEW_VALVE, &Controller::OnAddNewValve, &Controller::OnUpdateAddNewValve},
        {ID_REMOVE_VALVE, &Controller::OnRemoveValve, &Controller::OnUpdateRemoveValve},
        {ID_EDIT_UNDO, &Controller::OnEditUndo, &Controller::OnUpdateEditUndo},
        {ID_EDIT_REDO, &Controller::OnEditRedo, &Controller::OnUpdateEditRedo},
        {ID_EDIT_CUT, &Controller::OnEditCut, &Controller::OnUpdateEditCut},
        {ID_EDIT_COPY, &Controller::OnEditCopy, &Controller::OnUpdateEditCopy},
        {ID_EDIT_PASTE, &Controller::OnEditPaste, &Controller::OnUpdateEditPaste},
        {ID_EDIT_VALVE, &Controller::OnEditValve, &Controller::OnUpdateEditValve},
        {ID_VALVE_NOTES, &Controller::OnValveNotes, &Controller::OnUpdateValveNotes},
        {ID_CALCULATION_SHEET, &Controller::OnCalculationSheet,
         &Controller::OnUpdateCalculationSheet},
    };
    for (const ListCommand& command : commands) {
        SetCommandHandler(
            command.id, [list, run = command.run] { (list->*run)(); },
            [list, update = command.update](QAction* cmdUI) { (list->*update)(cmdUI); });
    }
}

// Wires the chart panel to the list and to the sizing dialog while one is open. The panel is the
// receiver of each connection, so they end when it is destroyed.
void ShowListOnChart(CValveListController& list, CCharacteristicPanel& panel) {
    QObject::connect(&list, &CValveListController::chartRequestChanged, &panel,
                     &CCharacteristicPanel::ShowRequest);
    QObject::connect(&list, &CValveListController::chartCleared, &panel,
                     &CCharacteristicPanel::ShowHint);
    // Only while it runs: a dialog that is going may still tell of its rows being cleared.
    QObject::connect(&list, &CValveListController::SizingDialogOpened, &panel,
                     [&panel](CAddValveDlg* dialog) {
                         QObject::connect(dialog, &CAddValveDlg::chartRequestChanged, &panel,
                                          &CCharacteristicPanel::ShowRequest);
                         // The dialog may already hold values when it is announced, and a request
                         // sent before the connection would have been lost, so it is asked to send
                         // its current one.
                         dialog->EmitChartRequest();
                     });
    QObject::connect(&list, &CValveListController::SizingDialogClosed, &panel,
                     [&panel](CAddValveDlg* dialog) { dialog->disconnect(&panel); });
    // Done last for the same reason: signals from before the connections did not reach the panel,
    // and it would stay without the present selection until the next change.
    list.ShowSelectionOnChart();
}

// Builds a new menu from the shared actions, so its items are enabled just as in the menu bar. A 0
// in the list stands for a separator.
QMenu* CMainFrame::CreateContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ValveContextMenu"));
    for (const int id :
         std::initializer_list<int>{ID_EDIT_VALVE, ID_VALVE_NOTES, ID_CALCULATION_SHEET, 0,
                                    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_REMOVE_VALVE}) {
        if (id == 0)
            menu->addSeparator();
        else
            menu->addAction(CommandAction(id));
    }
    return menu;
}

void CMainFrame::ShowContextMenu(const QPoint& globalPos) {
    QMenu* menu = CreateContextMenu();
    // popup returns at once, so the menu cannot live on the stack. It deletes itself on closing;
    // otherwise each right click would leave one more child of the window behind.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

// Returns the first local file with one of the two project extensions, in either case, or an empty
// string. Of "notes.txt", "A.QLM" and "b.qvp" dropped together it returns "A.QLM", and the others
// are ignored. The file is not checked for existence or contents.
QString CMainFrame::DroppedProjectFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return QString();
    for (const QUrl& url : data->urls()) {
        // Empty for an address that is not a local file, such as a web link dragged from a
        // browser.
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && (path.endsWith(QStringLiteral(".qlm"), Qt::CaseInsensitive) ||
                                path.endsWith(QStringLiteral(".qvp"), Qt::CaseInsensitive)))
            return path;
    }
    return QString();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Qt sends no drop for a drag that was not accepted here, so without an open callback the
    // cursor already shows that dropping is refused.
    if (m_openFile && !DroppedProjectFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = DroppedProjectFile(event->mimeData());
    if (path.isEmpty() || !m_openFile) return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that the save question does not hold up the program the
    // file came from.
    QTimer::singleShot(0, this, [this, path] { m_openFile(path); });
}

void CMainFrame::OnBarCheck(QWidget* bar) {
    // isHidden tells whether the bar itself was hidden, unlike isVisible, which is also false
    // while the whole window is not shown. The same test sets the check mark in
    // UpdateControlBarMenu, so the two agree.
    bar->setVisible(bar->isHidden());
    // The status bar tells no one when it is shown or hidden.
    UpdateCommandUI();
}

void CMainFrame::UpdateControlBarMenu(QAction* cmdUI, const QWidget* bar) const {
    cmdUI->setEnabled(true);
    cmdUI->setChecked(!bar->isHidden());
}

// Binds a command or replaces its binding, and may be called at any time after the actions exist.
// Leaving out the updater also drops an earlier one, so an old condition cannot go on governing
// the new handler.
void CMainFrame::SetCommandHandler(int id, CommandHandler handler, CommandUpdater updater) {
    m_handlers[id] = std::move(handler);
    if (updater)
        m_updaters[id] = std::move(updater);
    else
        m_updaters.erase(id);
    // A command bound now is enabled (or not) from now on.
    if (QAction* action = CommandAction(id)) {
        if (const auto found = m_updaters.find(id); found != m_updaters.end())
            found->second(action);
        else
            action->setEnabled(true);
    }
}

// Brings each action up to date: its updater decides, or else having a handler is enough. Updaters
// run here on every change of selection, history or clipboard, so they should be quick and only
// set the action's state.
void CMainFrame::UpdateCommandUI() {
    for (const auto& [id, action] : m_actions) {
        const auto updater = m_updaters.find(id);
        if (updater != m_updaters.end())
            updater->second(action);
        else
            action->setEnabled(m_handlers.count(id) != 0);
    }
}

// The one way to run a command, for menus, buttons and keys alike. False means that it did not
// run: the id has no action or handler, or the command is disabled at the moment.
bool CMainFrame::OnCommand(int id) {
    QAction* action = CommandAction(id);
    const auto handler = m_handlers.find(id);
    if (!action || handler == m_handlers.end()) return false;
    const auto updater = m_updaters.find(id);
    // Asked again just before running, as the state may have changed since the last
    // UpdateCommandUI. For the bar commands this also resets the check mark that Qt flipped on the
    // click, before the handler changes the bar.
    if (updater != m_updaters.end()) updater->second(action);
    if (!action->isEnabled()) return false;
    // The handler may replace itself (the application binds commands late), so run a copy.
    const CommandHandler run = handler->second;
    run();
    return true;
}

// Builds a caption such as "plant.qlm (Boiler) - Valve sizing & selection program 2.1". It reads
// the document anew, so it must be called after the file name or the project name changes.
void CMainFrame::UpdateFrameTitle() {
    // Qt drops a "[*]" from captions as its modified marker; a doubled one shows as written.
    QString title = IsUntitled(*m_pDocument) ? UntitledTitle()
                                             : QString::fromStdString(m_pDocument->GetTitle());
    // A project with a name shows it beside the file name.
    const std::string& project = m_pDocument->GetProjectData().name;
    if (!project.empty()) title += QStringLiteral(" (") + QString::fromStdString(project) + ')';
    // Done after the project name is added, because that is free text too: "a[*].qlm" becomes
    // "a[*][*].qlm", which Qt shows as "a[*].qlm".
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title + QStringLiteral(" - ") + tr(kWindowTitleText));
}

// Null is allowed and counts as an empty list. The pointer is kept and read whenever the File menu
// opens, so the list must outlive its use here.
void CMainFrame::SetRecentFileList(const CRecentFileList* list) {
    m_pRecentFiles = list;
    UpdateRecentFileMenu();
}

void CMainFrame::UpdateRecentFileMenu() {
    const int count = m_pRecentFiles ? m_pRecentFiles->Count() : 0;
    const QString currentFolder = QDir::currentPath();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* entry = CommandAction(ID_FILE_MRU_FILE1 + i);
        if (i < count) {
            entry->setText(m_pRecentFiles->MenuText(i, currentFolder));
            entry->setVisible(true);
        } else {
            entry->setText(tr("Recent File"));
            // The first entry gets here only when the list is empty. With two files, entries 0 and
            // 1 show them and the rest are hidden; with none, entry 0 alone shows the placeholder.
            entry->setVisible(i == 0);
        }
    }
}

QString CMainFrame::FileDialogFolder() const {
    // Checked each time, since the folder may have been removed or its drive disconnected since it
    // was last used.
    if (!m_strLastFolder.isEmpty() && QFileInfo(m_strLastFolder).isDir()) return m_strLastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Returns the chosen path, or an empty string when the user cancels, which leaves the remembered
// folder as it was. For Open the suggestion is ignored; for saving, a bare name is placed in the
// dialog folder, while an absolute path keeps its own folder.
QString CMainFrame::PromptFileName(FileDialogKind kind, const QString& suggestion) {
    // Never the current folder, which the sizing dialog makes the program's own to find its
    // data: the folder last used, or the user's documents.
    QString start = suggestion;
    if (kind == FileDialogKind::Open)
        start = FileDialogFolder();
    else if (QFileInfo(suggestion).isRelative())
        start = QDir(FileDialogFolder()).filePath(suggestion);
    const QString chosen =
        m_chooseFileName ? m_chooseFileName(kind, start) : RunFileDialog(kind, start);
    if (!chosen.isEmpty()) m_strLastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString CMainFrame::RunFileDialog(FileDialogKind kind, const QString& start) {
    if (kind == FileDialogKind::Export) {
        const QString csv = tr("CSV file (*.csv)");
        const QString xlsx = tr("Excel workbook (*.xlsx)");
        QFileDialog dialog(this, tr("Export"), QString(), csv + QStringLiteral(";;") + xlsx);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(start);
        // The chosen type gives a name without an extension its own.
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, xlsx](const QString& f) {
            dialog.setDefaultSuffix(f == xlsx ? QStringLiteral("xlsx") : QStringLiteral("csv"));
        });
        // Set by hand for the initially selected CSV type, because filterSelected comes only when
        // the user picks another. With the workbook type picked, the typed name "list" becomes
        // "list.xlsx".
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        if (RunModalDialog(dialog) != QDialog::Accepted) return QString();
        return dialog.selectedFiles().value(0);
    }
    const bool open = kind == FileDialogKind::Open;
    const QString list = tr("Quelm Document (*.qlm)");
    const QString project = tr("Quelm Valves project (*.qvp)");
    QStringList filters = {list, project};
    // Opening offers both at once; saving starts with the type of the suggested name.
    if (open) filters.prepend(tr("Quelm files (*.qlm *.qvp)"));
    QFileDialog dialog(this, open ? tr("Open") : tr("Save As"), QString(),
                       filters.join(QStringLiteral(";;")));
    const bool startsAsProject = start.endsWith(QStringLiteral(".qvp"), Qt::CaseInsensitive);
    if (!open && startsAsProject) dialog.selectNameFilter(project);
    // A suggested "plant.qvp" starts with the project type and its suffix, so a name typed without
    // an extension is saved in the same format; other names start with qlm.
    dialog.setDefaultSuffix(startsAsProject ? QStringLiteral("qvp") : QStringLiteral("qlm"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, project](const QString& f) {
        dialog.setDefaultSuffix(f == project ? QStringLiteral("qvp") : QStringLiteral("qlm"));
    });
    if (open) {
        // Opening starts in a folder, as no file is suggested; saving passes a full path to
        // selectFile, which sets both folder and name.
        dialog.setDirectory(start);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(start);
    }
    if (RunModalDialog(dialog) != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

void CMainFrame::SetMessageText(const QString& text) {
    m_pMessagePane->setText(text);
}

void CMainFrame::ShowIdleMessage() {
    SetMessageText(tr("Ready"));
}

// Takes over the status tips that Qt sends when the pointer or the highlight moves over an action,
// and writes them to the message pane.
bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // In an open menu the highlighted item decides, even when it has no prompt.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* highlighted = menu->activeAction();
            // An item that opens a submenu, such as Language, shows an empty message, as does a
            // menu with nothing highlighted.
            SetMessageText(highlighted && !highlighted->menu() ? highlighted->statusTip()
                                                               : QString());
        } else {
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            if (tip.isEmpty())
                ShowIdleMessage();
            else
                SetMessageText(tip);
        }
        // Not passed on, because QMainWindow would show the tip with showMessage, which hides the
        // message pane for as long as it stands.
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pHelpButton && event->type() == QEvent::ToolTip) return true;
    return QMainWindow::eventFilter(watched, event);
}

// The query comes first, so that a refusal leaves the window, the splash and the saved settings
// untouched. Without a query the window closes unasked.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_closeQuery && !m_closeQuery()) {
        event->ignore();
        return;
    }
    // The splash belongs to this window and goes with it.
    if (CSplashWnd::s_pSplash && CSplashWnd::s_pSplash->parentWidget() == this)
        CSplashWnd::s_pSplash->HideSplash();
    SaveWindowState();
    QMainWindow::closeEvent(event);
}
