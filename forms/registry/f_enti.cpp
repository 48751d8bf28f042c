#include "forms/registry/f_enti.h"

#include "forms/registry/f_ente_singolo.h"
#include "records/company/enti.h"
#include "services/modellogriglia.h"

namespace vorkan::forms {

namespace {

using Ente = records::TR_Enti;

QString testoTipo(int tipo) { return tipo == 1 ? u"ASL"_qs : tipo == 2 ? u"SERT"_qs : QString(); }

} // namespace

TF_Enti::TF_Enti(int tipo, core::Database *db, QWidget *parent)
    : ListaAnagrafica(parent, u"ASG_Dati"_qs,
                      {u"Descrizione"_qs, u"Comune"_qs, u"Prov."_qs, u"Indirizzo"_qs, u"CAP"_qs, u"Telefono"_qs,
                       u"Fax"_qs, u"Email"_qs, u"Referente"_qs})
    , m_tipo(tipo)
    , m_db(db)
{
    setObjectName(u"F_Enti"_qs);
    setWindowTitle(u"Gestione Enti: "_qs + testoTipo(tipo));
}

bool TF_Enti::Carica()
{
    Modello->Svuota();
    records::TRL_Enti enti(m_db);
    core::TFiltroEnti filtro;
    filtro.SetTIP_ENT(m_tipo);
    if (!enti.Carica(filtro, u"DES_ENT"_qs, false) && !enti.GetUltimoErrore().isEmpty()) {
        Modello->AssicuraRigaVuota();
        MostraErroreLettura(enti.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < enti.Conta(); ++i) {
        const Ente &e = *enti.Elemento(i);
        AggiungiVoce(e.GetCOD_ENT(),
                     {e.GetDES_ENT(), e.GetCOM_ENT(), e.GetPRO_ENT(), e.GetIND_ENT(), e.GetCAP_ENT(), e.GetTEL_ENT(),
                      e.GetFAX_ENT(), e.GetEMAIL_ENT(), e.GetREF_ENT()});
    }
    Modello->AssicuraRigaVuota();
    return true;
}

std::unique_ptr<Ente> TF_Enti::leggi(int riga, core::TStatoRecord stato, const QString &mancante) const
{
    core::TFiltroEnti filtro;
    filtro.SetCOD_ENT(riga < 0 ? 0 : Chiave(riga));
    filtro.SetTIP_ENT(m_tipo);
    return LeggiVoce(std::make_unique<Ente>(stato, m_tipo, m_db), filtro, filtro.GetCOD_ENT() != 0, mancante);
}

void TF_Enti::PSB_NuovoClick()
{
    Ente ente(core::tstrInsert, m_tipo, m_db);
    if (!ApriEnte(ente, this))
        return;
    (void)Carica();
    SelezionaTesto(ente.GetDES_ENT());
}

void TF_Enti::PSB_ModificaClick()
{
    const int riga = RigaCorrente();
    const std::unique_ptr<Ente> ente = leggi(riga, core::tstrUpdate, u"Ente non trovato."_qs);
    if (!ente || !ApriEnte(*ente, this))
        return;
    (void)Carica();
    SelezionaRiga(riga);
}

void TF_Enti::PSB_CancellaClick()
{
    const int riga = RigaCorrente();
    const std::unique_ptr<Ente> ente = leggi(riga, core::tstrDelete, u"Record non trovato."_qs);
    if (!ente)
        return;
    CancellaConReferenze(riga, *ente,
                         [&](QStringList &r) { return Ente::ControllaReferenze(ente->GetCOD_ENT(), m_tipo, r, m_db); });
}

bool ApriEnti(int tipo, core::Database *db, QWidget *parent) { return MostraLista<TF_Enti>(tipo, db, parent); }

} // namespace vorkan::forms
