/*
 * Shows a company's inspections in a grid and lets the user add, change, remove or print one. Each
 * button first passes through salvaPrima, which asks to save the company and goes on only after a
 * successful save. That save can redraw the grid, so the handlers that need a row note its number
 * beforehand and select it again afterwards. selezionato then turns the row into an inspection by
 * date and site code. Changes end with ListeModificate and a redraw from the list, which the
 * caller owns.
 */
#include "forms/registry/fr_aziendasopralluoghi.h"

#include "core/base/notificatore.h"
#include "core/ui/dialogobase.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_azienda_sopralluoghi.h"
#include "forms/registry/f_stampasopralluogo.h"
#include "forms/registry/scrivisopralluogo.h"
#include "forms/registry/stampasopralluogomodello.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"
#include "records/settings/personalizzazioni.h"

#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

// Date and site cells together hold the key that selezionato reads back. The numbers follow the
// header list in the constructor, counted from 0.
constexpr int kColonnaData = 0;
constexpr int kColonnaStabilimento = 2;

} // namespace

// The function must hold a target: salvaPrima calls it without a test, and an empty std::function
// throws when called.
TFR_AziendaSopralluoghi::TFR_AziendaSopralluoghi(std::function<bool()> salvaAzienda, QWidget *parent)
    : QWidget(parent)
    , m_salvaAzienda(std::move(salvaAzienda))
{
    setObjectName(u"TS_Sopralluoghi"_qs);
    ASG_Sopralluoghi = CreaGrigliaElenco(
        this, u"ASG_Sopralluoghi"_qs,
        {u"Data"_qs, u"Scadenza"_qs, u"Stabilimento / Luogo sopralluogo"_qs, u"Descrizione Sopralluogo"_qs});
    SB_AddSopralluogo = core::CreaPulsanteRapido(this, u"SB_AddSopralluogo"_qs, u"Aggiungi"_qs);
    SB_EditSopralluogo = core::CreaPulsanteRapido(this, u"SB_EditSopralluogo"_qs, u"Modifica"_qs);
    SB_DelSopralluogo = core::CreaPulsanteRapido(this, u"SB_DelSopralluogo"_qs, u"Cancella"_qs);
    SB_StampaSchedaInformativaAziendale = core::CreaPulsanteRapido(this, u"SB_StampaSchedaInformativaAziendale"_qs,
                                                                   u"Stampa"_qs);
    SB_StampaSchedaInformativaAziendale->setToolTip(u"Stampa la scheda informativa aziendale"_qs);
    // Shown once the document composer has registered the sheet's routine.
    SB_StampaSchedaInformativaAziendale->setVisible(GetComposizioneSopralluogo() != nullptr);
    // The print on the template goes through the print dispatcher, which installs itself.
    SB_StampaSchedaInformativaAziendale->setEnabled(
        !records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetSTM_SOPR_PROTOTIPO)
        || GetStampaSopralluogoModello() != nullptr);
    DisponiSchedaElenco(this,
                        {SB_AddSopralluogo, SB_EditSopralluogo, SB_DelSopralluogo, SB_StampaSchedaInformativaAziendale},
                        ASG_Sopralluoghi);
    connect(SB_AddSopralluogo, &QToolButton::clicked, this, &TFR_AziendaSopralluoghi::aggiungi);
    connect(SB_EditSopralluogo, &QToolButton::clicked, this, &TFR_AziendaSopralluoghi::modifica);
    connect(SB_DelSopralluogo, &QToolButton::clicked, this, &TFR_AziendaSopralluoghi::elimina);
    connect(SB_StampaSchedaInformativaAziendale, &QToolButton::clicked, this, &TFR_AziendaSopralluoghi::stampa);
}

void TFR_AziendaSopralluoghi::Imposta(records::TRL_Azi_Sopralluogo &sopralluoghi,
                                      const records::TRL_Azi_Stabilimento &stabilimenti, core::Database *db)
{
    // Both lists are set together, so Mostra needs to test only the first before it uses the
    // sites. They are kept by address and must outlive their use here.
    m_sopralluoghi = &sopralluoghi;
    m_stabilimenti = &stabilimenti;
    m_db = db;
    Mostra();
}

void TFR_AziendaSopralluoghi::Mostra()
{
    if (!m_sopralluoghi)
        return;
    const records::TRL_Azi_Sopralluogo &lista = *m_sopralluoghi;
    ASG_Sopralluoghi->setRowCount(lista.Conta());
    for (int r = 0; r < lista.Conta(); ++r) {
        const records::TR_Azi_Sopralluogo *s = lista.Elemento(r);
        QString luogo;
        int codice = 0;
        for (int i = 0; i < m_stabilimenti->Conta(); ++i) {
            const records::TR_Azi_Stabilimento *sito = m_stabilimenti->Elemento(i);
            // Code 0 means no site, so it is kept from matching even a site whose own code is 0.
            if (s->GetCOD_STA() != 0 && sito->GetCOD_STA() == s->GetCOD_STA()) {
                luogo = sito->GetDescrizioneCompleta();
                codice = sito->GetCOD_STA();
                break;
            }
        }
        // The free text follows the site's name: site "Sede" with place "Magazzino" gives "Sede -
        // Magazzino", and without a site just "Magazzino".
        if (!s->GetLUOGO().isEmpty())
            luogo += (luogo.isEmpty() ? QString() : u" - "_qs) + s->GetLUOGO();
        ScriviCellaData(ASG_Sopralluoghi, r, kColonnaData, s->GetDAT_SOP());
        ScriviCella(ASG_Sopralluoghi, r, 1, TestoData(s->GetDAT_SCA()));
        ScriviCella(ASG_Sopralluoghi, r, kColonnaStabilimento, luogo);
        // The code is kept beside the text because the text mixes site and place and could not be
        // searched for. It is 0 when no site was matched above.
        ASG_Sopralluoghi->item(r, kColonnaStabilimento)->setData(Qt::UserRole, codice);
        ScriviCella(ASG_Sopralluoghi, r, 3, s->GetNOT_SOP());
    }
}

bool TFR_AziendaSopralluoghi::salvaPrima(const QString &azione)
{
    // The tests run left to right: without a list no question is asked, and on No nothing is
    // saved. A failed save gives false too, and the calling button stops.
    return m_sopralluoghi
        && core::Chiedi(u"Prima di poter "_qs + azione
                        + u" sopralluoghi è necessario salvare i dati dell'azienda. Procedere con il salvataggio dei "
                          u"dati aziendali?"_qs)
        && m_salvaAzienda();
}

records::TR_Azi_Sopralluogo *TFR_AziendaSopralluoghi::selezionato()
{
    const int riga = ASG_Sopralluoghi->currentRow();
    const QDate giorno = DataCella(ASG_Sopralluoghi, riga, kColonnaData);
    if (!giorno.isValid()) {
        core::Informa(u"La data sopralluogo non è valorizzata"_qs);
        return nullptr;
    }
    // A valid date means Mostra has filled this row, so the site cell exists. The list was set by
    // then as well, which is why it is walked without a test.
    const int sito = ASG_Sopralluoghi->item(riga, kColonnaStabilimento)->data(Qt::UserRole).toInt();
    for (int i = 0; i < m_sopralluoghi->Conta(); ++i) {
        records::TR_Azi_Sopralluogo *s = m_sopralluoghi->Elemento(i);
        // The date alone is not enough: two sites inspected on the same day differ only by their
        // code.
        if (s->GetDAT_SOP() == giorno && s->GetCOD_STA() == sito)
            return s;
    }
    core::Informa(u"Non è stato trovato nessun sopralluogo in memoria"_qs);
    return nullptr;
}

void TFR_AziendaSopralluoghi::aggiungi()
{
    if (!salvaPrima(u"inserire"_qs))
        return;
    auto sopralluogo = std::make_unique<records::TR_Azi_Sopralluogo>(core::tstrInsert, m_db);
    // Read after salvaPrima on purpose: a new company has code 0 until its first save, and the
    // inspection needs the code given by that save.
    sopralluogo->SetCOD_AZI(m_azienda);
    if (!ApriSopralluogo(*sopralluogo, m_sopralluoghi, window()))
        return;
    // The date is taken now because the pointer must not be read once it has been moved into the
    // list.
    const QDate giorno = sopralluogo->GetDAT_SOP();
    m_sopralluoghi->Aggiungi(std::move(sopralluogo));
    emit ListeModificate();
    Mostra();
    for (int r = 0; r < ASG_Sopralluoghi->rowCount(); ++r) {
        if (DataCella(ASG_Sopralluoghi, r, kColonnaData) == giorno)
            ASG_Sopralluoghi->selectRow(r);
    }
}

void TFR_AziendaSopralluoghi::modifica()
{
    // Noted before the save, which shows the lists again and can lose the current row.
    const int riga = ASG_Sopralluoghi->currentRow();
    if (!salvaPrima(u"modificare"_qs))
        return;
    ASG_Sopralluoghi->selectRow(riga);
    records::TR_Azi_Sopralluogo *sopralluogo = selezionato();
    // The dialog works on the object in the list itself, not on a copy, so nothing has to be
    // written back after it.
    if (!sopralluogo || !ApriSopralluogo(*sopralluogo, m_sopralluoghi, window()))
        return;
    emit ListeModificate();
    Mostra();
    ASG_Sopralluoghi->selectRow(riga);
}

void TFR_AziendaSopralluoghi::elimina()
{
    const int riga = ASG_Sopralluoghi->currentRow();
    // The save comes before the confirmation, so answering No to the second question still leaves
    // the company saved.
    if (!salvaPrima(u"cancellare"_qs)
        || !core::Chiedi(u"Sei sicuro di voler cancellare il sopralluogo correntemente selezionata?"_qs))
        return;
    ASG_Sopralluoghi->selectRow(riga);
    records::TR_Azi_Sopralluogo *sopralluogo = selezionato();
    if (!sopralluogo)
        return;
    TogliDallaLista(*m_sopralluoghi, sopralluogo);
    emit ListeModificate();
    Mostra();
}

void TFR_AziendaSopralluoghi::stampa()
{
    const int riga = ASG_Sopralluoghi->currentRow();
    if (!salvaPrima(u"stampare"_qs))
        return;
    ASG_Sopralluoghi->selectRow(riga);
    const records::TR_Azi_Sopralluogo *sopralluogo = selezionato();
    if (!sopralluogo)
        return;
    // The setting picks one of two prints, and the template branch returns even when no dispatcher
    // is installed, so it does not fall through to the print dialog below. Date and site code name
    // the inspection in both.
    if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetSTM_SOPR_PROTOTIPO)) {
        if (StampaSopralluogoModello *stampa = GetStampaSopralluogoModello())
            stampa->Stampa({window(), 60, m_azienda, sopralluogo->GetDAT_SOP(), sopralluogo->GetCOD_STA()});
        return;
    }
    ApriStampaSopralluogo(m_azienda, sopralluogo->GetDAT_SOP(), sopralluogo->GetCOD_STA(), m_db, window());
}

} // namespace vorkan::forms
