#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>

class CCharacteristicDock;
class CCharacteristicPanel;
class CQuelm2Doc;
class CRecentFileList;
class CValveListController;
class CValveView;
class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QToolBar;
class QToolButton;

// The main window: the valve list in the middle, the menu bar, a fixed toolbar at the top and
// the status bar with its prompts. Every menu item, accelerator and toolbar button is a command
// number; the frame keeps their enabling current (whenever the list's controller says its state
// changed) and runs a command only while it is enabled.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static const QString kWindowTitle;     // "Valve sizing & selection program 2.1"
    static const char kWindowTitleText[];  // the same, as the translation's source
    // Where the docked panel's place, size and floating state are kept between runs.
    static const QString kWindowStateKey;

    explicit CMainFrame(CQuelm2Doc* document);
    ~CMainFrame() override;

    CValveView* GetActiveView() const { return m_pView; }
    CValveListController* ListController() const { return m_pList; }
    CQuelm2Doc* GetDocument() const { return m_pDocument; }
    QAction* CommandAction(int id) const;
    QToolBar* ToolBar() const { return m_pToolBar; }
    QLabel* MessagePane() const { return m_pMessagePane; }
    CCharacteristicDock* CharacteristicDock() const { return m_pCharacteristicDock; }

    using CommandHandler = std::function<void()>;
    using CommandUpdater = std::function<void(QAction*)>;
    // Binds a command to its handler and, when enabling depends on state, its enabler.
    void SetCommandHandler(int id, CommandHandler handler, CommandUpdater updater = {});
    // Runs a command as the menu or a key would: refreshes its enabling first and runs it only
    // when enabled. True when it ran.
    bool OnCommand(int id);
    // Runs every enabler: commands without a handler are disabled. Called when the state the
    // enablers read may have changed, never on a timer.
    void UpdateCommandUI();

    // The caption: the document's title, then " - " and the program's title.
    void UpdateFrameTitle();
    void SetRecentFileList(const CRecentFileList* list);
    void UpdateRecentFileMenu();

    enum class FileDialogKind { Open, SaveAs, Export };
    // Picks a file name for opening or saving; empty when the user cancelled.
    using FileNameChooser = std::function<QString(FileDialogKind kind, const QString& suggestion)>;
    // Replaces the file dialog (tests pick names without a modal dialog).
    void SetFileNameChooser(FileNameChooser chooser) { m_chooseFileName = std::move(chooser); }
    // Asks for a file name. Open starts in FileDialogFolder(); a suggested name without a
    // folder goes into it. The chosen file's folder is the next one to start in.
    QString PromptFileName(FileDialogKind kind, const QString& suggestion);
    // The folder last used in a file dialog, or the user's documents folder before that.
    QString FileDialogFolder() const;

    // Asked before the window closes; false keeps it open.
    void SetCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    // Opens a project file dropped on the window (the application binds it to File > Open's
    // way of opening, save question included).
    void SetOpenFileHandler(std::function<void(const QString&)> open) {
        m_openFile = std::move(open);
    }
    // The first project file among dropped files, or empty.
    static QString DroppedProjectFile(const QMimeData* data);
    // The list's context menu, its actions enabled as they are now; the caller owns it.
    QMenu* CreateContextMenu();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    QAction* AddCommand(int id, const QString& text);
    QAction* AddMenuCommand(QMenu* menu, int id, const QString& menuText);
    void CreateMenus();
    // View > Language: the desktop's language, English or German from the next start.
    void CreateLanguageMenu(QMenu* view);
    void CreateToolBar();
    void CreateStatusBar();
    void CreateAccelerators();
    void BindFrameCommands();
    void CreateCharacteristicDock();
    void RestoreWindowState();
    void SaveWindowState() const;
    void BindListCommands();
    void ShowContextMenu(const QPoint& globalPos);
    void OnBarCheck(QWidget* bar);
    void UpdateControlBarMenu(QAction* cmdUI, const QWidget* bar) const;
    void SetMessageText(const QString& text);
    QString RunFileDialog(FileDialogKind kind, const QString& start);
    void ShowIdleMessage();

    CQuelm2Doc* m_pDocument;
    CValveView* m_pView = nullptr;
    CValveListController* m_pList = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CCharacteristicDock* m_pCharacteristicDock = nullptr;
    QMenu* m_pViewMenu = nullptr;
    QToolButton* m_pHelpButton = nullptr;
    QLabel* m_pMessagePane = nullptr;
    const CRecentFileList* m_pRecentFiles = nullptr;

    std::map<int, QAction*> m_actions;
    std::map<int, QAction*> m_menuShortcuts;  // commands whose menu text names their key
    std::map<int, CommandHandler> m_handlers;
    std::map<int, CommandUpdater> m_updaters;
    FileNameChooser m_chooseFileName;
    QString m_strLastFolder;
    std::function<bool()> m_closeQuery;
    std::function<void(const QString&)> m_openFile;
};

// The chart follows the list: the selected valve, and while a sizing dialog the list opened
// runs, that dialog's calculation; back to the list's selection when it closes.
void ShowListOnChart(CValveListController& list, CCharacteristicPanel& panel);
