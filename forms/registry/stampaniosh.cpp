#include "forms/registry/stampaniosh.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/servizifile.h"
#include "forms/registry/campiform.h"
#include "records/employee_visit/dipendente.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace vorkan::forms {

namespace {

StampaNioshDocumento *g_stampa = nullptr;

constexpr int kTipoDocumento = 84;

} // namespace

void RegistraStampaNioshDocumento(StampaNioshDocumento *implementazione) { g_stampa = implementazione; }

StampaNioshDocumento *GetStampaNioshDocumento() { return g_stampa; }

void StampaNiosh(RichiestaNiosh &richiesta)
{
    if (g_stampa)
        g_stampa->Stampa(richiesta);
    else
        StampaNioshSuModello(richiesta);
}

void StampaNioshSuModello(RichiestaNiosh &richiesta)
{
    if (!richiesta.dipendente) {
        core::Errore(u"Il dipendente non è stato trovato in archivio."_qs);
        return;
    }
    const QString estensione = core::GetEstensioneDocumento(0);
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(u"niosh"_qs + estensione.toLower());
    if (!prototipo.ok) {
        core::Errore(u"Non è stato trovato il prototipo per il calcolo del peso limite sollevato raccomandato : "_qs
                     + prototipo.errore);
        return;
    }
    records::TR_Dipendente &d = *richiesta.dipendente;
    if (richiesta.file.isEmpty()) {
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(kTipoDocumento, d.GetCOD_AZI(), 0,
                                                                               d.GetCOD_DIP(), 0, d.GetDatabase());
        const QString nome = core::GeneraNomeDocumento(kTipoDocumento, 0, {}, core::Oggi(), {}, {}, {},
                                                       false, false);
        richiesta.file = QFileDialog::getSaveFileName(richiesta.finestra, u"Genera documento"_qs,
                                                      (cartella.ok ? cartella.percorso : QString()) + nome
                                                          + estensione.toLower(),
                                                      u"Documenti (*"_qs + estensione.toLower() + u')');
        if (richiesta.file.isEmpty())
            return;
    }
    if (estensione.compare(u".docx"_qs, Qt::CaseInsensitive) != 0) {
        core::Errore(u"Niosh non possibile con Open Office."_qs);
        return;
    }
    core::ModelliUfficio &ufficio = core::GetModelliUfficio();
    QString modello;
    if (const core::Esito e = ufficio.PrototipoModerno(prototipo.percorso, modello); !e) {
        core::Errore(e.messaggio);
        return;
    }
    QFile::remove(richiesta.file);
    QStringList log;
    if (!core::CopiaFile(modello, richiesta.file, log)) {
        core::Errore(log.join(u"\r\n"_qs));
        return;
    }
    if (ufficio.PopolaDocumentoWord(richiesta.file, richiesta.segnalibri, true) && richiesta.apri)
        (void)core::ApriFile(richiesta.file);
}

} // namespace vorkan::forms
