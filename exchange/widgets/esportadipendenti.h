#pragma once

#include <QDate>
#include <QString>

class QWidget;

// The employee spreadsheet exports of the main window: the file asked, the sheet written,
// the outcome told.
namespace vorkan::exchange {

// The save dialog of both exports, on the Desktop, proposing "<company> <department>"
// cleaned for a file name: ".xlsx", or ".xls" when that filter is chosen. Empty when the
// user cancels.
QString ChiediFileEsportazione(QWidget *owner, const QString &nomeAzienda, const QString &nomeReparto);

// The employees of the company (of the department unless its code is 0) in columns A to
// T; nothing is written and nothing said when the dialog is cancelled.
void EsportaDipendentiExcel(int codiceAzienda, int codiceReparto, const QString &nomeAzienda,
                            const QString &nomeReparto);
// The same with the newest medical visit of the period in U to AA.
void EsportaDipendentiVisiteExcel(int codiceAzienda, int codiceReparto, const QString &nomeAzienda,
                                  const QString &nomeReparto, const QDate &da, const QDate &a);

} // namespace vorkan::exchange
