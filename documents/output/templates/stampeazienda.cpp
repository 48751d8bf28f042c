#include "documents/output/templates/stampeazienda.h"

#include "core/base/notificatore.h"
#include "core/identity/catalogodocumenti.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibriavvisiazienda.h"
#include "documents/composer/valoriazienda.h"
#include "documents/output/office/documentieditor.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/stampamodello.h"
#include "records/company/azienda.h"

namespace vorkan::documents {

namespace {

const QString kNessunaAzienda = u"Non è stata selezionata nessuna azienda."_qs;

using PopolaLettera = core::Esito (*)(records::TR_Azienda &, bool comuneDottore, core::ListaValori &,
                                      ContestoComposizione &);

template<void (*F)(records::TR_Azienda &, core::ListaValori &, ContestoComposizione &)>
core::Esito SoloAzienda(records::TR_Azienda &a, bool, core::ListaValori &l, ContestoComposizione &c)
{
    F(a, l, c);
    return core::Esito::riuscito();
}

core::Esito Generica(records::TR_Azienda &a, bool comune, core::ListaValori &l, ContestoComposizione &c)
{
    PopolaSegnalibriComunicazioneAzienda(a, comune, l, c);
    return core::Esito::riuscito();
}

struct LetteraAzienda {
    int tipo;
    const char16_t *modello;
    const char16_t *nonTrovato; // after "Non è stato trovato il prototipo per "
    const char16_t *documento;  // in the OpenOffice refusal
    PopolaLettera popola;
};

const LetteraAzienda kLettere[] = {
    {48, u"avviso_appuntamento_dottore", u"l' avviso appuntamento dottore : ", u"avviso appuntamento dottore",
     SoloAzienda<PopolaSegnalibriAvvisoDottore>},
    {49, u"convocazione_in_studio", u"la convocazione in studio : ", u"convocazione in studio",
     SoloAzienda<PopolaSegnalibriConvocazioneStudio>},
    {50, u"cambio_medico", u"cambio medico : ", u"cambio medico", SoloAzienda<PopolaSegnalibriCambioMedico>},
    {51, u"primo_appuntamento_nuova_azienda", u"l' primo appuntamento nuova azienda : ",
     u"primo appuntamento nuova azienda", SoloAzienda<PopolaSegnalibriPrimoAppuntamento>},
    {52, u"avviso_appuntamento_infermiere", u"l' avviso appuntamento infermiere : ", u"avviso appuntamento infermiere",
     SoloAzienda<PopolaSegnalibriAvvisoInfermiere>},
    {53, u"multiplaCMI", u"la comunicazione multipla : ", u"comunicazione multipla",
     SoloAzienda<PopolaSegnalibriComunicazioneMultipla>},
    {68, u"comunicazione generica azienda", u"la comunicazione generica azienda : ", u"com. generica azienda",
     Generica},
    {78, u"avviso dipendenti assenti a visita medica", u"l' avviso dipendenti assenti a visita medica : ",
     u"avviso dipendenti assenti a visita medica", PopolaSegnalibriDipendentiAssenti},
};

const LetteraAzienda *CercaLettera(int tipo)
{
    for (const LetteraAzienda &l : kLettere)
        if (l.tipo == tipo)
            return &l;
    return nullptr;
}

} // namespace

bool PopolaSegnalibriOrganigramma(int codiceAzienda, core::ListaValori &segnalibri, QString &errore, core::Database *db)
{
    const std::unique_ptr<records::TR_Azienda> azienda = CaricaAzienda(db, codiceAzienda);
    if (!azienda) {
        errore = u"Azienda non trovata in archivio."_qs;
        return false;
    }
    segnalibri.Aggiungi(u"datore_di_lavoro"_qs, azienda->GetNOM_AZI() + u"\r\n"_qs + azienda->GetNOM_RAP());
    QString medico, secondoNome, telefono;
    int sesso = 0;
    azienda->GetDatiDottore(medico, secondoNome, telefono, sesso);
    if (!medico.isEmpty())
        segnalibri.Aggiungi(u"medico_competente"_qs, medico);
    const struct {
        const char16_t *segnalibro;
        int tipo;
    } ruoli[] = {{u"responsabile_spp", 1},
                 {u"rappresentante_rls", 7},
                 {u"addetti_antincendio", 2},
                 {u"addetti_primo_soccorso", 6}};
    for (const auto &r : ruoli)
        if (const QString nomi = NomiPersoneAzienda(*azienda, r.tipo); !nomi.isEmpty())
            segnalibri.Aggiungi(QString::fromUtf16(r.segnalibro), nomi);
    return true;
}

void StampaOrganigramma(int codiceAzienda, core::Database *db)
{
    QString modello;
    if (!TrovaPrototipo(u"documento_organigramma"_qs, u"Non è stato trovato il prototipo per l'organigramma : "_qs,
                        modello))
        return;
    if (codiceAzienda == 0) {
        core::Informa(kNessunaAzienda);
        return;
    }
    OpzioniSalvaDocumento o;
    if (!ChiediDocumentoAzienda(17, codiceAzienda, core::GetTitoloDocumento(17, false, false, 0, true), db, o))
        return;
    core::ListaValori segnalibri;
    QString errore;
    if (!PopolaSegnalibriOrganigramma(codiceAzienda, segnalibri, errore, db)) {
        core::Informa(u"Errori occorsi in creazione contenuto segnalibri : "_qs + errore);
        return;
    }
    QString percorso = o.percorso;
    const int office = TipoOfficeCorrente(db);
    if (office == 1) {
        TRichiestaDocWord r = RichiestaWord(modello, o, codiceAzienda);
        r.lstszSegnalibri = segnalibri;
        GeneraDocWord_SostituisciSegnalibri(r, db);
        percorso = r.fileDestinazione;
    } else if (office == 2) {
        (void)GeneraDocOpenOffice_SostituisciSegnalibri(modello, o.cartella, o.percorso, segnalibri.Righe());
    }
    AnteprimaModello(percorso, o.tipoFormatoDoc, core::TipologiaUltimoFile::Azienda, codiceAzienda);
}

bool IsLetteraAzienda(int tipo) { return CercaLettera(tipo) != nullptr; }

void StampaLetteraAzienda(int tipo, records::TR_Azienda *azienda, bool anteprima, core::Database *db)
{
    const LetteraAzienda *lettera = CercaLettera(tipo);
    if (!lettera)
        return;
    QString modello;
    if (!TrovaPrototipo(QString::fromUtf16(lettera->modello),
                        u"Non è stato trovato il prototipo per "_qs + QString::fromUtf16(lettera->nonTrovato), modello))
        return;
    if (!azienda || azienda->GetCOD_AZI() == 0) {
        core::Informa(kNessunaAzienda);
        return;
    }
    OpzioniSalvaDocumento o;
    if (!ChiediDocumentoAzienda(tipo, azienda->GetCOD_AZI(), core::GetTitoloDocumento(tipo, false, false, 0, true), db,
                                o))
        return;
    const int office = TipoOfficeCorrente(db);
    if (office == 2) {
        core::Informa(u"Stampa "_qs + QString::fromUtf16(lettera->documento) + u" non possibile con Open Office."_qs);
        return;
    }
    if (office != 1)
        return;
    core::ListaValori segnalibri;
    {
        ContestoComposizione contesto(db);
        if (const core::Esito e = lettera->popola(*azienda, o.comuneEmissioneDottoreStudio, segnalibri, contesto); !e) {
            core::Errore(e.messaggio);
            return;
        }
    }
    TRichiestaDocWord r = RichiestaWord(modello, o, azienda->GetCOD_AZI());
    r.lstszSegnalibri = segnalibri;
    r.impostaTutti = true;
    GeneraDocWord_SostituisciSegnalibri(r, db);
    if (anteprima)
        AnteprimaModello(r.fileDestinazione, o.tipoFormatoDoc, core::TipologiaUltimoFile::Azienda, azienda->GetCOD_AZI());
}

} // namespace vorkan::documents
