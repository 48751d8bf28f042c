/*
 * Builds two lists of search-and-replace pairs that adapt the wording of a fitness document to one
 * visit. The pairs in prima search for text still holding placeholders such as SCADENZA_VM, so
 * they match only while those are unfilled; some pairs in dopo search for text with the values
 * already in it. An empty replacement deletes the phrase. Visit type, reason, judgement, company
 * and installation decide which pairs are added, and both lists are only appended to.
 */
#include "documents/output/templates/sostituzioniidoneita.h"

#include "core/base/conversioni_visita.h"
#include "core/base/interruttori.h"
#include "core/base/listavalori.h"
#include "core/codes/tipitabella.h"
#include "core/identity/impostazioni_installazione.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/templates/visitadipendente.h"
#include "records/company/azienda.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// These sentences are search keys, so they must repeat the template text exactly. None contains
// another, so their relative order does not matter.
const QString kProssimaAccertamenti =
    u"Da sottoporre a nuova visita entro il mese di SCADENZA_VM PERIODICITA_VM previa esecuzione dei seguenti accertamenti:"_qs;
const QString kProssimaProtocollo =
    u"Da sottoporre a nuova visita entro il mese di SCADENZA_VM PERIODICITA_VM previa esecuzione degli accertamenti previsti dal Protocollo Sanitario."_qs;
const QString kProssimaSenzaMese =
    u"Da sottoporre a nuova visita entro il SCADENZA_VM PERIODICITA_VM previa esecuzione dei seguenti accertamenti:"_qs;
const QString kProssimaComeProtocollo =
    u"Da sottoporre a nuova visita entro il mese di SCADENZA_VM come da protocollo sanitario."_qs;
const QString kProssimaProtocolloMinuscolo =
    u"Da sottoporre a nuova visita entro il mese di SCADENZA_VM PERIODICITA_VM previa esecuzione degli accertamenti previsti dal protocollo sanitario."_qs;
// The space before the full stop belongs to the key.
const QString kProssimaBreve = u"Da sottoporre a nuova visita entro il mese di SCADENZA_VM PERIODICITA_VM ."_qs;

QString NuovaVisitaTra(const QString &giorni) { return u"Da sottoporre a nuova visita tra %1 giorni."_qs.arg(giorni); }

bool AziendaAccertamentiIntegrativi(records::TR_Visita &visita)
{
    // Testing the owner first spares other installations the company load.
    if (!core::NomeTitolare().contains(u"Brunforte"_qs))
        return false;
    // A company that cannot be loaded gives an empty name, which matches none below and yields
    // false.
    const auto azienda = documents::CaricaAzienda(visita.GetDatabase(), visita.GetCOD_AZI());
    const QString nome = azienda ? azienda->GetNOM_AZI() : QString();
    return nome == u"FERVALDO MANUFACTURING S.P.A."_qs || nome == u"FERVALDO OVATTIFICIO RESINATURA PRASCONA SPA"_qs
        || nome == u"TORMINEX S. R. L."_qs;
}

bool SenzaProssimaVisita(records::TR_Visita &visita)
{
    const int tipo = visita.GetTIP_VIS();
    const int motivo = visita.GetTIP_PER();
    if (tipo == 2 && (motivo == 3 || motivo == 4 || motivo == 5 || motivo == 7 || motivo == 9))
        return true;
    if (tipo == 3 && (motivo == 2 || motivo == 5 || motivo == 7)
        && core::NomeTitolare() != u"Gondrino Quirino Murzetta"_qs && !core::IsClienteQuessali()
        && !core::IsClienteCorvasi() && !core::IsClienteDorvelli())
        return true;
    // This holds for every installation, including those exempted just above; the extra deletions
    // in ProssimaVisita for type 3, reason 3 depend on it.
    if (tipo == 3 && motivo == 3)
        return true;
    return core::IsClienteOstrel() && visita.GetScadenza()->GetGiorni() == 0;
}

// The next-visit sentence: rewritten for a temporary judgement or unfitness, removed
// when the visit has no next visit.
void ProssimaVisita(records::TR_Visita &visita, core::ListaValori &prima)
{
    // A day count takes precedence over the judgement: 30 turns the long sentences into "tra 30
    // giorni." and deletes the short one.
    if (visita.GetGG_IDO() != 0 && !core::IsClienteBrusenti()) {
        const QString d = NuovaVisitaTra(QString::number(visita.GetGG_IDO()));
        prima.Aggiungi(kProssimaAccertamenti, d);
        prima.Aggiungi(kProssimaProtocollo, d);
        prima.Aggiungi(kProssimaBreve, {});
        return;
    }
    const int idoneita = core::ConvertiTestoIdoneita(visita.GetIdoneita()->GetDESCRIZ());
    if (idoneita == 4 || idoneita == 5) {
        // With no day count to print, the sentence gets a blank, "tra __ giorni.", and the other
        // variants listed here are deleted.
        prima.Aggiungi(kProssimaAccertamenti, NuovaVisitaTra(u"__"_qs));
        prima.Aggiungi(kProssimaSenzaMese, {});
        prima.Aggiungi(kProssimaComeProtocollo, {});
        prima.Aggiungi(kProssimaProtocolloMinuscolo, {});
        prima.Aggiungi(kProssimaBreve, {});
        return;
    }
    // An ordinary visit adds nothing, so the sentence keeps its placeholders for the later
    // filling.
    if (!SenzaProssimaVisita(visita))
        return;
    prima.Aggiungi(kProssimaAccertamenti, {});
    prima.Aggiungi(kProssimaSenzaMese, {});
    prima.Aggiungi(kProssimaComeProtocollo, {});
    prima.Aggiungi(kProssimaProtocolloMinuscolo, {});
    if (core::IsClienteCorvasi() && visita.GetTIP_VIS() == 3 && visita.GetTIP_PER() == 3) {
        prima.Aggiungi(
            u"con il seguente esito : ESITO_VM alla mansione specifica; giudizio espresso in data DATA_ESITO_IDONEITA"_qs,
            {});
        prima.Aggiungi(u"Prescrizioni / Limitazioni / Note : NOTE"_qs, {});
    }
    prima.Aggiungi(kProssimaBreve, {});
}

} // namespace

void GetSegnalibriPrimaDopoIdoneita(records::TR_Visita &visita, core::ListaValori &prima, core::ListaValori &dopo)
{
    // For these companies only the tail of the sentence changes and the due date stays;
    // ProssimaVisita is skipped, as its pairs would replace or delete the whole sentence.
    if (AziendaAccertamentiIntegrativi(visita))
        prima.Aggiungi(u" previa esecuzione dei seguenti accertamenti:"_qs,
                       u". Accertamenti integrativi effettuati :"_qs);
    else
        ProssimaVisita(visita, prima);

    const int tipo = visita.GetTIP_VIS();
    const int motivo = visita.GetTIP_PER();
    if (!core::IsClienteCorvasi() && ((tipo == 2 && motivo == 2) || (tipo == 3 && motivo == 1))) {
        prima.Aggiungi(u" con mansione di MANSIONE nel reparto REPARTO"_qs, {});
        // This key must precede the next, which is its beginning: applied first, the shorter one
        // would leave " nel reparto REPARTO" behind.
        prima.Aggiungi(u" con mansione di MANSIONE ULT_DES_MAN nel reparto REPARTO"_qs, {});
        prima.Aggiungi(u" con mansione di MANSIONE ULT_DES_MAN"_qs, {});
    }

    if (IsDipendenteMinorenne(visita)) {
        // In Word replacement text ^p starts a new paragraph, here giving the parent a signature
        // line.
        dopo.Aggiungi(
            u"Il lavoratore per presa visione ____________________________________________________"_qs,
            u"Il lavoratore per   presa visione ___________________________________________________^pIl genitore o "
            "esercente la patria potestà ____________________________________________"_qs);
        dopo.Aggiungi(u"e riceve copia della documentazione sanitaria."_qs,
                      u"e riceve copia della documentazione sanitaria.^pIl lavoratore minore ed il genitore o "
                      "esercente la patria potestà, dichiarano di essere stati informati sui lavori vietati ai minori "
                      "di 18 anni"_qs);
        // Must follow the previous pair, whose replacement brings in the very words searched for
        // here.
        dopo.Aggiungi(u"sui lavori vietati ai minori di 18 anni"_qs,
                      u"sui lavori vietati ai minori di 18 anni secondo l'Allegato I della Legge 977/67 modificato dal "
                      "DLgs 345/99 e dal DLgs 262/2000 ed inoltre ricevono copia cartacea del predetto Allegato da "
                      "parte del Medico Competente."_qs);
    }

    // The department is dropped only when it is exactly one of these two fillers; the keys contain
    // its actual value, hence dopo.
    if (core::IsClienteCorvasi()) {
        const QString reparto = GetRepartoDipendente(visita);
        if (reparto == u"REPARTO UNICO"_qs)
            dopo.Aggiungi(u" nel reparto REPARTO UNICO"_qs, {});
        else if (reparto == u"-"_qs)
            dopo.Aggiungi(u" nel reparto -"_qs, {});
    }
}

} // namespace vorkan::documents
