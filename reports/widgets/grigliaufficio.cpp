#include "reports/widgets/grigliaufficio.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "documents/output/office/griglieufficio.h"

#include <QFile>

namespace vorkan::reports {

namespace {

void GrigliaConRigheSopra(const services::TModelloGriglia &griglia, const QStringList &righe,
                          services::TModelloGriglia &documento)
{
    QStringList titolo(qMax(1, griglia.columnCount()));
    titolo[0] = u"<b>"_qs + righe.value(0) + u"</b>"_qs;
    documento.ImpostaIntestazione({}, titolo);
    for (qsizetype i = 1; i < righe.size(); ++i)
        documento.ImpostaTesto(documento.AggiungiRiga(), 0, righe[i]);
    const int intestazioni = documento.AggiungiRiga();
    for (int c = 0; c < griglia.columnCount(); ++c)
        documento.ImpostaTesto(intestazioni, c, u"<b>"_qs + griglia.TitoliColonne().value(c) + u"</b>"_qs);
    for (int r = 0; r < griglia.rowCount(); ++r) {
        const int riga = documento.AggiungiRiga();
        for (int c = 0; c < griglia.columnCount(); ++c)
            documento.ImpostaTesto(riga, c, griglia.Testo(r, c));
    }
}

} // namespace

QString ApriGrigliaInOffice(const services::TModelloGriglia &griglia, const QStringList &righeSopra,
                            const QString &nome, int orientamento)
{
    const int tipo = core::Personalizzazione(&core::PersonalizzazioniStudio::GetTIPO_OFFICE);
    if (tipo != 1 && tipo != 2)
        return {};
    QString file = core::GetCartellaTemp() + nome + (tipo == 1 ? u".docx"_qs : u".odt"_qs);
    QFile::remove(file);
    services::TModelloGriglia documento;
    if (!righeSopra.isEmpty())
        GrigliaConRigheSopra(griglia, righeSopra, documento);
    const services::TModelloGriglia &tabella = righeSopra.isEmpty() ? griglia : documento;
    const core::Esito e = tipo == 1 ? documents::EsportaGrigliaWord(tabella, file, orientamento, false)
                                    : documents::EsportaGrigliaOpenOffice(tabella, file, orientamento);
    if (!e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return {};
    }
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Azienda, 0);
    return file;
}

} // namespace vorkan::reports
