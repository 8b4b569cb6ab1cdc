#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/qt/ModalDialog.h"

// Installs itself as the modal dialog runner for its lifetime. Each dialog the program would
// run modally is shown non-modally instead and handed to the next expected step, which drives
// it and closes it; a dialog nobody expected fails the test and is cancelled.
class DialogDriver {
public:
    using Step = std::function<void(QDialog&)>;

    DialogDriver() {
        m_previous = SetModalDialogRunner([this](QDialog& dialog) {
            m_titles << dialog.windowTitle();
            m_classes << QString::fromLatin1(dialog.metaObject()->className());
            if (m_steps.empty()) {
                ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
                return static_cast<int>(QDialog::Rejected);
            }
            const Step step = std::move(m_steps.front());
            m_steps.pop_front();
            dialog.show();
            step(dialog);
            if (dialog.isVisible()) {
                ADD_FAILURE() << "dialog left open: " << dialog.windowTitle().toStdString();
                dialog.reject();
            }
            return dialog.result();
        });
    }
    ~DialogDriver() {
        SetModalDialogRunner(m_previous);
        EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " expected dialog(s) never came";
    }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The next dialog is expected and driven by `step`.
    void Expect(Step step) { m_steps.push_back(std::move(step)); }

    const QStringList& titles() const { return m_titles; }
    const QStringList& classes() const { return m_classes; }

private:
    ModalDialogRunner m_previous;
    std::deque<Step> m_steps;
    QStringList m_titles;
    QStringList m_classes;
};
