#pragma once

#include <QString>
#include <QStringList>

// What the engineer keeps in the settings for every project: the six lines of the report's
// contact block (company, street, town, telephone, telefax, web) and the name and company that
// a new project's data is offered.

// The six lines as set, or the program's own where none are set.
QStringList ContactLinesSetting();
void SaveContactLines(const QStringList& lines);
// The lines joined by line feeds, as the report prints them.
QString ReportContactBlock();

QString EngineerNameSetting();
QString EngineerCompanySetting();
void SaveEngineer(const QString& name, const QString& company);
