#pragma once

#include <QString>
#include <QStringList>

// The PDFs chosen for sending, joined into one.
namespace vorkan::services {

// Documents named with a leading "yyyy_mm_dd" date: within each run of one date, the
// visit and fitness documents come first (the later of them in front), then the others
// in their order.
void OrdinaDocumentiPdf(QStringList &file);

// Joins the PDFs (ordered first when the practice names files by date) into
// "yyyy_mm_dd_hh_nn_ss DOCUMENTAZIONE SANITARIA.pdf" of the user's private temporary
// folder and leaves that one path in the list; the caller deletes the file once sent.
// False, the list unchanged and the reason in errore, for an empty list or a failed join.
[[nodiscard]] bool UnisciDocumentiPdf(QStringList &file, QString &errore);

} // namespace vorkan::services
