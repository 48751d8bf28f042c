/*
 * Edits several exams of one owner's programme at once. Carica notes what the lines show after
 * filling, Righe compares the controls with that note, and ApplicaRigheProgramma uses the outcome
 * to keep, replace or drop rows. Carica must therefore come before Righe. ModificaPSSDipendente
 * supplies the two owner-specific parts: which rows belong and how a new one is made.
 */
#include "forms/registry/f_pssmultipla.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::forms {

// PSB_Salva and PngSpeedButton1 are further names for the base class's own buttons, which its
// constructor has already set.
TF_PSSMultipla::TF_PSSMultipla(const QString &nome, const QString &titolo, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PngSpeedButton1"_qs)
    , Coppie(this, Linee)
    , PSB_Salva(I_Conferma)
    , PngSpeedButton1(I_Annulla)
{
    setObjectName(nome);
    setWindowTitle(titolo);

    P_Bottom = new QWidget(this);
    P_Bottom->setObjectName(u"P_Bottom"_qs);
    P_Bottom->setLayout(Coppie.Griglia);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_qs);
    auto *pulsanti = new QVBoxLayout(Panel1);
    pulsanti->setContentsMargins(0, 0, 0, 0);
    pulsanti->addWidget(Pulsanti());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(P_Bottom);
    layout->addWidget(Panel1);

    InstradaTasti(Coppie.Controlli());
}

bool TF_PSSMultipla::Carica(const QList<CoppiaEsame> &coppie)
{
    core::Esito e = Coppie.Carica(true);
    // The first failed selection ends the loop, so the message below carries its reason. Pairs
    // after the tenth are not read.
    for (int i = 0; e.ok && i < std::min<int>(Linee, int(coppie.size())); ++i)
        e = Coppie.Seleziona(i, coppie[i]);
    if (!e.ok) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return false;
    }
    // The note is taken from the controls and not from the pairs passed in, so a pair that the
    // lists show differently does not pass for a change by the user.
    m_mostrate.clear();
    for (int i = 0; i < Linee; ++i)
        m_mostrate << Coppie.Coppia(i);
    return true;
}

QList<LineaProgramma> TF_PSSMultipla::Righe() const
{
    QList<LineaProgramma> linee;
    for (int i = 0; i < Linee; ++i) {
        LineaProgramma l;
        // A line opened on 12 and 4 and changed to 12 and 5 gives invariata false and the new
        // pair; one that was emptied gives false and no pair, and its row is dropped.
        l.invariata = i < m_mostrate.size() && Coppie.Coppia(i) == m_mostrate[i];
        if (Coppie.Completa(i))
            l.coppia = Coppie.Coppia(i);
        linee << l;
    }
    return linee;
}

bool ModificaPSSDipendente(records::TRL_Dip_Prg_Srv_San &lista, int codiceAzienda, int codiceDipendente,
                           QWidget *parent)
{
    AmbitoRighe<records::TR_Dip_Prg_Srv_San> ambito;
    ambito.comprende = [=](const records::TR_Dip_Prg_Srv_San &r) {
        return r.GetCOD_DIP() == codiceDipendente && r.GetCOD_AZI() == codiceAzienda;
    };
    core::Database *db = lista.GetDatabase();
    // New rows get the same two owner codes that comprende tests; without them a later opening
    // would not find them.
    ambito.nuova = [=] {
        auto r = std::make_unique<records::TR_Dip_Prg_Srv_San>(core::tstrInsert, db);
        r->SetCOD_DIP(codiceDipendente);
        r->SetCOD_AZI(codiceAzienda);
        return r;
    };
    return ModificaProgrammaMultipla(lista, ambito, u"F_DipPSSMultipla"_qs,
                                     u"Programma Sorveglianza Sanitaria Dipendente"_qs, parent);
}

} // namespace vorkan::forms
