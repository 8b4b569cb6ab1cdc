#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "QtPrinters.h"
#include "document/Quelm2Doc.h"
#include "engine/Units.h"
#include "tests/support/MessageRecorder.h"
#include "ui/sizing/AddValveDlg.h"
#include "ui/sizing/ResultListRow.h"

// A fresh "Add new valve" dialog over an empty project, with every message recorded.
// The dialog is never run modally: the tests press its buttons and read its controls.
class SizingDialogTest : public ::testing::Test {
protected:
    SizingDialogTest() : dialog(std::make_unique<CAddValveDlg>(&document)) {}

    template <typename T = QWidget>
    T* Control(const char* id) const {
        T* control = dialog->findChild<T*>(QLatin1String(id));
        EXPECT_NE(control, nullptr) << "no control " << id;
        return control;
    }
    QLineEdit* Edit(const char* id) const { return Control<QLineEdit>(id); }
    QComboBox* DropDown(const char* id) const { return Control<QComboBox>(id); }
    QAbstractButton* Button(const char* id) const { return Control<QAbstractButton>(id); }
    QTreeWidget* List() const { return Control<QTreeWidget>("resultList"); }

    void Type(const char* id, const QString& text) const { Edit(id)->setText(text); }
    void Click(const char* id) const { Button(id)->click(); }
    void Calculate() const { Click("calculateButton"); }

    int RowCount() const { return List()->topLevelItemCount(); }
    QStringList Cells(int row) const {
        QStringList cells;
        const QTreeWidgetItem* item = List()->topLevelItem(row);
        for (int column = 0; column < List()->columnCount(); ++column)
            cells << item->text(column);
        return cells;
    }
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < RowCount(); ++row)
            texts << List()->topLevelItem(row)->text(column);
        return texts;
    }
    const CValveRecord& Record(int row) const {
        const CValveRecord* record = ResultRowRecord(List()->topLevelItem(row));
        EXPECT_NE(record, nullptr) << "row " << row << " has no record";
        static const CValveRecord kNone;
        return record ? *record : kNone;
    }
    // The row's record texts alone, without the duty it keeps beside them.
    CValveRecord RecordTexts(int row) const {
        CValveRecord texts = Record(row);
        texts.m_duty.reset();
        return texts;
    }
    QStringList Headings() const {
        QStringList headings;
        for (int column = 0; column < List()->columnCount(); ++column)
            headings << List()->headerItem()->text(column);
        return headings;
    }
    // Enters the noise method's worked example with the option on: DN 50 comes out at the
    // opening 3.5 with 1.5 bar across it, 2 bar in front and water at 50 C.
    void EnterWorkedExample() const {
        Click("noiseCavitationCheck");
        DropDown("pressureDropUnitCombo")->setCurrentIndex(Bar);
        Type("pressureDropEdit", QStringLiteral("1.5"));
        DropDown("flowUnitCombo")->setCurrentIndex(M3h);
        Type("flowEdit", QStringLiteral("6.723849343939824"));  // 5.49 * sqrt(1.5)
    }
    // Selects one row as a click does, the previous selection going.
    void SelectRow(int row) const { List()->setCurrentItem(List()->topLevelItem(row)); }

    MessageRecorder messages;
    CQuelm2Doc document;
    std::unique_ptr<CAddValveDlg> dialog;
};

// A data folder holding the noise correction file of every catalogue size, each a table of
// zeros, so that the predicted levels carry no correction from the files.
class ZeroNoiseTables {
public:
    ZeroNoiseTables() {
        static const int kSizes[] = {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300};
        QByteArray table;
        for (int row = 0; row < 11; ++row)
            table += "0 0 0 0 0 0 0 0 0 0\n";
        for (int size : kSizes) {
            QFile file(m_folder.filePath(QStringLiteral("dlf%1.prn").arg(size)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(table);
        }
    }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};
