#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "document/Quelm2Doc.h"
#include "shell/MainFrame.h"
#include "shell/Quelm2App.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveView.h"

inline CValveRecord SampleValve(const std::string& size = "DN 25") {
    return CValveRecord(size, "Setting 2.5", "10.0 kPa", "1.50 m3/h", "4.74 m3/h", "3.0 bar",
                        "<28 dB(A)", "60.0 C", "0.62", "");
}

// Writes a project file holding `valves` valves; returns its path.
inline QString WriteProject(const QString& path, int valves) {
    CQuelm2Doc doc;
    for (int i = 0; i < valves; ++i)
        doc.AddValve(SampleValve());
    std::string error;
    EXPECT_TRUE(doc.OnSaveDocument(path.toStdString(), error)) << error;
    return path;
}

inline QString ConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
inline QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Every test starts with no settings and no desktop files, and a folder for its projects.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(ConfigHome()).removeRecursively();
        QDir(DataHome()).removeRecursively();
        ASSERT_TRUE(m_files.isValid());
    }

    QString FilePath(const QString& name) const { return m_files.filePath(name); }

    // Starts the program as the command line would; the splash stays off unless asked for.
    bool Start(const QStringList& arguments = {QStringLiteral("/Embedding")}) {
        m_app = std::make_unique<CQuelm2App>();
        return m_app->InitInstance(arguments);
    }
    CQuelm2App& App() { return *m_app; }
    CMainFrame& Frame() { return *m_app->GetMainWnd(); }
    CQuelm2Doc& Doc() { return *m_app->GetDocument(); }
    CValveView& View() { return *Frame().GetActiveView(); }
    CValveListController& List() { return *Frame().ListController(); }

    // File dialogs answered from the test: the next names to pick for Open and Save As.
    void ChooseFiles() {
        Frame().SetFileNameChooser([this](CMainFrame::FileDialogKind kind, const QString&) {
            QStringList& names =
                kind == CMainFrame::FileDialogKind::Open ? m_openNames : m_saveNames;
            if (names.isEmpty()) {
                ADD_FAILURE() << "unexpected file dialog";
                return QString();
            }
            return names.takeFirst();
        });
    }

    QTemporaryDir m_files;
    std::unique_ptr<CQuelm2App> m_app;
    QStringList m_openNames;
    QStringList m_saveNames;
};
