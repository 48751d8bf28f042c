#include "documents/output/templates/stampeazienda.h"

#include "core/base/notificatore.h"
#include "core/identity/catalogodocumenti.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/office/documentieditor.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/stampamodello.h"
#include "records/company/azienda.h"
#include "records/company/persone.h"

namespace vorkan::documents {

namespace {

const QString kNessunaAzienda = u"Non è stata selezionata nessuna azienda."_qs;

// The names of the company's active persons of that role, joined with ", ".
QString NomiPersone(records::TR_Azienda &azienda, int tipo)
{
    QStringList nomi;
    const records::TRL_Azi_Persone *persone = azienda.GetPersone(tipo, true);
    for (int i = 0; persone && i < persone->Conta(); ++i)
        if (const QString nome = persone->Elemento(i)->GetNOME(); !nome.isEmpty())
            nomi.append(nome);
    return nomi.join(u", "_qs);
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
        if (const QString nomi = NomiPersone(*azienda, r.tipo); !nomi.isEmpty())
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

} // namespace vorkan::documents
