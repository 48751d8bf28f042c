#include "reports/widgets/grigliaufficio.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "documents/output/office/griglieufficio.h"

#include <QFile>

namespace vorkan::reports {

namespace {

// The font size, in points, of the merged row when there are no filter lines.
constexpr int kDimensioneRigaVuota = 2;

// The grid below its title (bold, size 10, centred over every column) and one merged row
// of the other lines, then the column titles in bold as a row of their own.
void GrigliaConRigheSopra(const services::TModelloGriglia &griglia, const QStringList &righe,
                          services::TModelloGriglia &documento)
{
    const int colonne = qMax(1, griglia.columnCount());
    QStringList titoli = griglia.TitoliColonne();
    titoli.resize(colonne);
    documento.ImpostaIntestazione({}, titoli);
    // The rows carry the title and the column titles: the document prints no heading row.
    documento.ImpostaTitoloStampa({}, 0);
    documento.OmettiIntestazioneStampa();
    const auto unita = [&](const QString &testo) {
        const int r = documento.AggiungiRiga();
        documento.ImpostaTesto(r, 0, testo);
        documento.ImpostaDato(r, 0, services::RuoloUnione, colonne);
        return r;
    };
    const int titolo = unita(righe.value(0));
    documento.ImpostaDato(titolo, 0, services::RuoloGrassetto, true);
    documento.ImpostaDato(titolo, 0, services::RuoloDimensioneCarattere, 10);
    documento.ImpostaDato(titolo, 0, services::RuoloAllineamento, int(Qt::AlignHCenter | Qt::AlignVCenter));
    const int filtri = unita(righe.mid(1).join(u"<br>"_qs));
    // No filter lines: the row stays, low.
    if (righe.size() < 2)
        documento.ImpostaDato(filtri, 0, services::RuoloDimensioneCarattere, kDimensioneRigaVuota);
    const int intestazioni = documento.AggiungiRiga();
    for (int c = 0; c < griglia.columnCount(); ++c) {
        documento.ImpostaTesto(intestazioni, c, griglia.TitoliColonne().value(c));
        documento.ImpostaDato(intestazioni, c, services::RuoloGrassetto, true);
    }
    for (int r = 0; r < griglia.rowCount(); ++r)
        documento.CopiaCelle(documento.AggiungiRiga(), griglia, r, 0, griglia.columnCount() - 1);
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
