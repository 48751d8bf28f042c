/*
 * Shows the first pairs of a standard protocol and stores them after confirmation.
 * ApriProtocolloStandard drives the whole course: it loads the stored row, lets Carica fill and
 * select the lines, runs the window, then loads the row a second time and has CopiaIn write the
 * lines over it before saving. Code 0 skips both loads and starts from an empty record. The window
 * keeps no record of its own, so the values live in its controls between Carica and CopiaIn.
 */
#include "forms/registry/f_protocollostandardsingolo.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/voci.h"
#include "records/company/protocolli.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_ProtocolloStandardSingolo::TF_ProtocolloStandardSingolo(QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , Coppie(this, Linee)
{
    setObjectName(u"F_ProtocolloStandardSingolo"_qs);
    setWindowTitle(u"Protocollo Standard"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(Coppie.Griglia);
    layout->addWidget(Pulsanti());
    InstradaTasti(Coppie.Controlli());
}

bool TF_ProtocolloStandardSingolo::Carica(const records::TR_Protocolli_Standard *protocollo)
{
    if (const core::Esito e = Coppie.Carica(false); !e.ok) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return false;
    }
    // A null protocol means a new one: the lists are filled and no pair is selected.
    if (!protocollo)
        return true;
    for (int i = 0; i < Linee; ++i) {
        const core::Esito e = Coppie.Seleziona(i, {protocollo->GetEsame(i + 1), protocollo->GetPeriodicita(i + 1)});
        if (!e.ok) {
            core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
            return false;
        }
    }
    return true;
}

void TF_ProtocolloStandardSingolo::CopiaIn(records::TR_Protocolli_Standard &protocollo) const
{
    for (int i = 0; i < Linee; ++i) {
        if (Coppie.MLCB_Esame[i]->currentIndex() < 0)
            continue;
        const CoppiaEsame c = Coppie.Coppia(i);
        protocollo.SetEsame(i + 1, c.esame);
        protocollo.SetPeriodicita(i + 1, c.periodicita);
    }
}

bool CaricaProtocolloStandard(int codice, records::TRL_Protocolli_Standard &lista)
{
    // Without a code the load would give every protocol.
    if (codice == 0)
        return false;
    core::TFiltroBase filtro;
    filtro.SetCodice(codice);
    if (lista.Carica(filtro, u"CODICE"_qs, true))
        return true;
    SegnalaErroreLettura(lista.GetUltimoErrore());
    return false;
}

bool ApriProtocolloStandard(int codice, QWidget *parent)
{
    TF_ProtocolloStandardSingolo finestra(parent);
    records::TRL_Protocolli_Standard memorizzato;
    if (codice != 0 && !CaricaProtocolloStandard(codice, memorizzato)) {
        core::MostraMessaggio(u"Protocollo selezionato non trovato in archivio"_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
        return false;
    }
    // The pointer comes from memorizzato, which must stay alive during the call; the window reads
    // the codes and does not keep the pointer.
    if (!finestra.Carica(codice != 0 ? memorizzato.GetCorrente() : nullptr))
        return false;
    if (finestra.exec() != QDialog::Accepted)
        return false;

    // The stored row read again: what another workstation changed meanwhile is kept.
    records::TRL_Protocolli_Standard riletto;
    // A new record is owned by nuovo and a stored one is reached through riletto, while protocollo
    // merely points at the one in use. Both are declared outside the branches so that the record
    // still exists when it is saved.
    std::unique_ptr<records::TR_Protocolli_Standard> nuovo;
    records::TR_Protocolli_Standard *protocollo = nullptr;
    if (codice == 0) {
        nuovo = std::make_unique<records::TR_Protocolli_Standard>(core::tstrInsert);
        protocollo = nuovo.get();
    } else if (CaricaProtocolloStandard(codice, riletto)) {
        protocollo = riletto.GetCorrente();
    } else {
        core::MostraMessaggio(u"Errori occorsi durante il salvataggio dei dati."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, u"Protocollo selezionato non trovato in archivio"_qs);
        return false;
    }
    finestra.CopiaIn(*protocollo);
    if (core::SalvaRecord(protocollo, false, false))
        return true;
    core::MostraMessaggio(u"Errori occorsi durante il salvataggio dei dati."_qs, {core::mbOk},
                          core::TipoMessaggio::Errore, protocollo->GetUltimoErrore());
    return false;
}

} // namespace vorkan::forms
