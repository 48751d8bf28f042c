/*
 * Opens three print windows as option dialogs for one company and hands the choices back through a
 * reference. Two of them share the template Chiedi, the third repeats its steps by hand: build the
 * window for a kind, set the company, show it, then copy the options.
 */
#include "documents/output/widgets/opzionistampemultiple.h"

#include "documents/output/widgets/f_stampacartella.h"
#include "documents/output/widgets/f_stampafrontespiziocartella.h"
#include "forms/visit/compositorecertificato.h"
#include "forms/visit/f_stampaidoneita.h"

namespace vorkan::documents {

namespace {

template<class F, class O> bool Chiedi(int tipo, int codiceAzienda, O &opzioni, QWidget *owner, core::Database *db)
{
    F finestra(owner, tipo, db);
    finestra.SetCodiceAzienda(codiceAzienda);
    // Leaving here keeps opzioni exactly as the caller passed it.
    if (!finestra.ApriComeDialogoOpzioni())
        return false;
    opzioni = finestra.Opzioni();
    return true;
}

} // namespace

bool ChiediOpzioniCartelleMultiple(int codiceAzienda, OpzioniCartella &opzioni, QWidget *owner, core::Database *db)
{
    return Chiedi<TF_StampaCartella>(10, codiceAzienda, opzioni, owner, db);
}

bool ChiediOpzioniCertificatiMultipli(int codiceAzienda, forms::OpzioniCertificatoIdoneita &opzioni, QWidget *owner,
                                      core::Database *db)
{
    forms::TF_StampaIdoneita finestra(owner, 8, db);
    finestra.SetCodiceAzienda(codiceAzienda);
    // The confirming button is passed to a free function here, while Chiedi calls a member of the
    // window.
    if (!ApriDialogoOpzioni(finestra, *finestra.PSB_Conferma))
        return false;
    opzioni = finestra.Opzioni();
    return true;
}

bool ChiediOpzioniFrontespiziMultipli(int codiceAzienda, OpzioniFrontespizioCartella &opzioni, QWidget *owner,
                                      core::Database *db)
{
    return Chiedi<TF_StampaFrontespizioCartella>(9, codiceAzienda, opzioni, owner, db);
}

} // namespace vorkan::documents
