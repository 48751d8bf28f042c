#include "core/base/notificatore.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/f_gestione_stabilimenti.h"
#include "records/company/azienda.h"
#include "records/company/stabilimento.h"

#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

constexpr int kColonnaCodice = 0;
constexpr int kColonnaDescrizione = 1;

} // namespace

void TF_Azienda::creaStabilimenti()
{
    QWidget *s = TS_Stabilimenti;
    ASG_Stabilimenti = CreaGrigliaElenco(
        s, u"ASG_Stabilimenti"_qs,
        {u"Cod."_qs, u"Descrizione"_qs, u"Comune"_qs, u"Prov."_qs, u"CAP"_qs, u"Indirizzo"_qs, u"Telefono"_qs});
    SB_AddStab = core::CreaPulsanteRapido(s, u"SB_AddStab"_qs, u"Aggiungi"_qs);
    SB_AddStab->setToolTip(u"Aggiunge uno stabilimento all'azienda"_qs);
    SB_EditStab = core::CreaPulsanteRapido(s, u"SB_EditStab"_qs, u"Modifica"_qs);
    SB_EditStab->setToolTip(u"Modifica lo stabilimento selezionato"_qs);
    SB_DelStab = core::CreaPulsanteRapido(s, u"SB_DelStab"_qs, u"Cancella"_qs);
    SB_DelStab->setToolTip(u"Cancella lo stabilimento selezionato"_qs);
    DisponiSchedaElenco(s, {SB_AddStab, SB_EditStab, SB_DelStab}, ASG_Stabilimenti);
    connect(SB_AddStab, &QToolButton::clicked, this, &TF_Azienda::SB_AddStabClick);
    connect(SB_EditStab, &QToolButton::clicked, this, &TF_Azienda::SB_EditStabClick);
    connect(SB_DelStab, &QToolButton::clicked, this, &TF_Azienda::SB_DelStabClick);
    connect(ASG_Stabilimenti, &QTableWidget::cellDoubleClicked, this, &TF_Azienda::SB_EditStabClick);
}

void TF_Azienda::riempiStabilimenti()
{
    ASG_Stabilimenti->setRowCount(0);
    for (int i = 0; i < m_stabilimenti->Conta(); ++i) {
        const records::TR_Azi_Stabilimento *sito = m_stabilimenti->Elemento(i);
        if (sito->GetStato() == core::tstrDelete)
            continue;
        // Each site goes on top, as the grid has always shown them.
        ASG_Stabilimenti->insertRow(0);
        const QStringList celle{QString::number(sito->GetCOD_STA()), sito->GetDES_STA(), sito->GetCOM_STA(),
                                sito->GetPRO_STA(), sito->GetCAP_STA(), sito->GetIND_STA(), sito->GetTEL_STA()};
        for (int c = 0; c < celle.size(); ++c)
            ScriviCella(ASG_Stabilimenti, 0, c, celle.at(c));
        ASG_Stabilimenti->item(0, kColonnaCodice)->setData(Qt::UserRole, sito->GetCOD_STA());
    }
}

records::TR_Azi_Stabilimento *TF_Azienda::stabilimentoSelezionato(bool mostraErrori)
{
    const int riga = ASG_Stabilimenti->currentRow();
    const QTableWidgetItem *cella = riga < 0 ? nullptr : ASG_Stabilimenti->item(riga, kColonnaDescrizione);
    const QString descrizione = cella ? cella->text() : QString();
    if (descrizione.isEmpty()) {
        if (mostraErrori)
            core::Informa(u"Stabilimento non valorizzato."_qs);
        return nullptr;
    }
    for (int i = 0; i < m_stabilimenti->Conta(); ++i) {
        records::TR_Azi_Stabilimento *sito = m_stabilimenti->Elemento(i);
        if (sito->GetStato() != core::tstrDelete && sito->GetDES_STA() == descrizione)
            return sito;
    }
    if (mostraErrori)
        core::Informa(u"Non è stato trovato nessuno stabilimento in memoria"_qs);
    return nullptr;
}

namespace {

void selezionaPerDescrizione(QTableWidget *griglia, const QString &descrizione)
{
    for (int r = 0; r < griglia->rowCount(); ++r) {
        if (griglia->item(r, kColonnaDescrizione)->text() == descrizione) {
            griglia->selectRow(r);
            return;
        }
    }
}

} // namespace

void TF_Azienda::SB_AddStabClick()
{
    auto sito = std::make_unique<records::TR_Azi_Stabilimento>(core::tstrInsert, m_azienda.GetDatabase());
    sito->SetCOD_AZI(m_codiceAzienda);
    if (!ApriStabilimento(*sito, m_azienda.GetStato() == core::tstrInsert, this))
        return;
    const QString descrizione = sito->GetDES_STA();
    m_stabilimenti->Aggiungi(std::move(sito));
    SegnaModificata();
    riempiStabilimenti();
    selezionaPerDescrizione(ASG_Stabilimenti, descrizione);
}

void TF_Azienda::SB_EditStabClick()
{
    records::TR_Azi_Stabilimento *sito = stabilimentoSelezionato(true);
    if (!sito || !ApriStabilimento(*sito, m_azienda.GetStato() == core::tstrInsert, this))
        return;
    SegnaModificata();
    riempiStabilimenti();
    selezionaPerDescrizione(ASG_Stabilimenti, sito->GetDES_STA());
}

void TF_Azienda::SB_DelStabClick()
{
    if (!core::Chiedi(u"Sei sicuro di voler cancellare lo stabilimento correntemente selezionato?"_qs))
        return;
    const int riga = ASG_Stabilimenti->currentRow();
    const QTableWidgetItem *cella = riga < 0 ? nullptr : ASG_Stabilimenti->item(riga, kColonnaDescrizione);
    if (!cella || cella->text().isEmpty()) {
        core::Informa(u"Stabilimento non valorizzato."_qs);
        return;
    }
    if (cella->text() == QString::fromUtf16(records::TR_Azi_Stabilimento::NomeStabilimentoPrincipale)
        && !core::Chiedi(
            u"Lo STABILIMENTO PRINCIPALE non andrebbe mai cancellato. Sei sicuro di voler proseguire nella "
            u"cancellazione?"_qs))
        return;
    records::TR_Azi_Stabilimento *sito = stabilimentoSelezionato(true);
    if (!sito)
        return;
    // A site not stored yet has no references and no row: it only leaves the list.
    if (sito->GetStato() != core::tstrInsert) {
        QStringList riferimenti;
        if (!records::TR_Azi_Stabilimento::IsEliminabile(m_codiceAzienda, sito->GetCOD_STA(), riferimenti,
                                                        m_azienda.GetDatabase())) {
            core::MostraMessaggio(u"Non è possibile cancellare lo stabilimento corrente perchè referenziato."_qs,
                                  {core::mbOk}, core::TipoMessaggio::Informazioni, riferimenti.join(u"\r\n"_qs));
            return;
        }
        sito->SetStato(core::tstrDelete);
        if (!sito->Cancella()) {
            sito->SetStato(core::tstrUpdate);
            MostraErroreMemorizzazione(sito->GetUltimoErrore());
            return;
        }
    }
    TogliDallaLista(*m_stabilimenti, sito);
    SegnaModificata();
    riempiStabilimenti();
}

} // namespace vorkan::forms
