/*
 * Joins several PDFs into one file in the temporary folder and replaces the caller's list with
 * that single path. Sorting and joining work on a copy of the list, so an early return leaves the
 * caller's list as it was.
 */
#include "services/documentipdf.h"

#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/pdf.h"
#include "records/settings/personalizzazioni.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace vorkan::services {

namespace {

bool IsDocumentoVisita(const QString &nome)
{
    return nome.contains(u"VISITA MEDICA"_qs) || nome.contains(u"CARTELLA CON IDONEITA"_qs)
        || nome.contains(u"CERTIFICATO DI IDONEITA'"_qs);
}

} // namespace

// inizio marks the start of the current run of equal ten-character prefixes. With one date, [A,
// V1, V2] becomes [V1, A, V2] and then [V2, V1, A]. A move shifts only entries already examined,
// so the loop index stays valid. Equal dates that are not adjacent form separate runs.
void OrdinaDocumentiPdf(QStringList &file)
{
    qsizetype inizio = 0;
    QString data;
    for (qsizetype i = 0; i < file.size(); ++i) {
        const QString nome = QFileInfo(file.at(i)).fileName();
        if (i == 0 || nome.left(10) != data) {
            inizio = i;
            data = nome.left(10);
            continue;
        }
        if (IsDocumentoVisita(nome))
            file.move(i, inizio);
    }
}

bool UnisciDocumentiPdf(QStringList &file, QString &errore)
{
    // An empty list is refused by the join itself.
    QStringList ordinati = file;
    if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetNOM_FIL_DAT))
        OrdinaDocumentiPdf(ordinati);
    const QString cartella = core::GetCartellaTempWindows();
    if (cartella.isEmpty()) {
        errore = u"Cartella temporanea non disponibile."_qs;
        return false;
    }
    const QString unito = QDir(cartella).filePath(core::AdessoDiSistema().toString(u"yyyy_MM_dd_hh_mm_ss"_qs)
                                                  + u" DOCUMENTAZIONE SANITARIA.pdf"_qs);
    if (!core::UnisciPdf(ordinati, unito, &errore))
        return false;
    if (!QFileInfo::exists(unito)) {
        errore = u"File non creato: "_qs + unito;
        return false;
    }
    file = {unito};
    return true;
}

} // namespace vorkan::services
