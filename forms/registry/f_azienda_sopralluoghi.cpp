/*
 * Edits one inspection through a dialog that never writes to the record itself while it is open.
 * The constructor copies the record into the boxes, Verifica collects the faults when the user
 * confirms, and Leggi copies the boxes back once the dialog has been accepted; ApriSopralluogo
 * runs these steps in that order. The dialog holds references to the caller's record and list, so
 * both must outlive it. CompilaTestoStandard fills a chosen standard text from the current boxes,
 * so its result depends on the site and date set at that moment.
 */
#include "forms/registry/f_azienda_sopralluoghi.h"

#include "core/base/date.h"
#include "core/base/money.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campiform.h"
#include "records/company/azienda.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"
#include "records/widgets/selezionarecord.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_Azienda_Sopralluoghi::TF_Azienda_Sopralluoghi(QWidget *parent, const records::TR_Azi_Sopralluogo &sopralluogo,
                                                 const records::TRL_Azi_Sopralluogo *elenco)
    : DialogoConferma(parent, u"SB_Conferma"_qs, u"SB_Annulla"_qs)
    , MLDTE_DataSop(CreaCampoData(this, u"MLDTE_DataSop"_qs))
    , MLCB_Stabilimento(new core::TML_ComboBox(this))
    , E_Luogo(CreaCampo(this, u"E_Luogo"_qs, 50))
    , MLM_NoteSop(new core::TML_Memo(this))
    , SB_RicNoteSopralluoghi(core::CreaPulsanteRapido(this, u"SB_RicNoteSopralluoghi"_qs, u"..."_qs))
    , MLChB_Fatturabile(new core::TML_CheckBox(u"Da Fatturare"_qs, this))
    , MLE_Importo(CreaCampo(this, u"MLE_Importo"_qs, 6))
    , MLE_IVa(CreaCampo(this, u"MLE_IVa"_qs, 2))
    , MLDT_DataScadenza(CreaCampoData(this, u"MLDT_DataScadenza"_qs))
    , L_EstremiFattura(new QLabel(u"Estremi Fattura : "_qs, this))
    , m_sopralluogo(sopralluogo)
    , m_elenco(elenco)
{
    setObjectName(u"F_Azienda_Sopralluoghi"_qs);
    setWindowTitle(u"Azienda - Sopralluoghi"_qs);
    MLCB_Stabilimento->setObjectName(u"MLCB_Stabilimento"_qs);
    MLM_NoteSop->setObjectName(u"MLM_NoteSop"_qs);
    MLChB_Fatturabile->setObjectName(u"MLChB_Fatturabile"_qs);
    MLChB_Fatturabile->setToolTip(u"Specifica se si vuole fatturare o meno questa visita / accertamento"_qs);
    L_EstremiFattura->setObjectName(u"L_EstremiFattura"_qs);
    core::ApplicaFiltroTasti(MLE_IVa, core::FiltroTasti::NumeroIntero);

    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(u"Data"_qs, this), 0, 0);
    griglia->addWidget(MLDTE_DataSop, 0, 1);
    griglia->addWidget(new QLabel(u"Stabilim."_qs, this), 1, 0);
    griglia->addWidget(MLCB_Stabilimento, 1, 1, 1, 4);
    griglia->addWidget(new QLabel(u"Luogo"_qs, this), 2, 0);
    griglia->addWidget(E_Luogo, 2, 1, 1, 4);
    griglia->addWidget(new QLabel(u"Note"_qs, this), 3, 0);
    griglia->addWidget(MLM_NoteSop, 3, 1, 1, 4);
    griglia->addWidget(SB_RicNoteSopralluoghi, 3, 5, Qt::AlignTop);
    griglia->addWidget(MLChB_Fatturabile, 4, 1);
    griglia->addWidget(new QLabel(u"Importo"_qs, this), 4, 2);
    griglia->addWidget(MLE_Importo, 4, 3);
    griglia->addWidget(new QLabel(u"Iva"_qs, this), 4, 4);
    griglia->addWidget(MLE_IVa, 4, 5);
    griglia->addWidget(new QLabel(u"Data scadenza"_qs, this), 5, 0);
    griglia->addWidget(MLDT_DataScadenza, 5, 1);
    griglia->addWidget(L_EstremiFattura, 5, 2, 1, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());
    resize(560, 340);
    setMinimumSize(480, 300);

    records::TRL_Azi_Stabilimento stabilimenti(sopralluogo.GetDatabase());
    // A failed read of the sites is reported but does not stop the dialog: the inspection can
    // still be edited, with Luogo in place of a site. Code 0 means that no site is chosen, and
    // both Verifica and CompilaTestoStandard test for it.
    if (const core::Esito e = records::PopolaCombo(stabilimenti, MLCB_Stabilimento, sopralluogo.GetCOD_AZI(),
                                                   records::PrimaVoceStabilimenti::VuotaZero, StabilimentiDelleSchede);
        !e)
        core::Errore(e.messaggio, e.dettagli);
    const QDate oggi = core::Oggi();
    // The fallback to today lives only in the box. The record keeps its invalid date until Leggi
    // runs, so cancelling a new inspection leaves it undated.
    MLDTE_DataSop->ImpostaData(sopralluogo.GetDAT_SOP().isValid() ? sopralluogo.GetDAT_SOP() : oggi);
    MLCB_Stabilimento->setCurrentIndex(core::CercaOggettoCombo(MLCB_Stabilimento, sopralluogo.GetCOD_STA()));
    MLM_NoteSop->setPlainText(sopralluogo.GetNOT_SOP());
    E_Luogo->setText(sopralluogo.GetLUOGO());
    MLChB_Fatturabile->setChecked(sopralluogo.GetFATTURA());
    MLE_Importo->setText(sopralluogo.GetPRZ_SOP().ToText(2));
    MLE_IVa->setText(QString::number(sopralluogo.GetIVA_SOP()));
    // The invoice details are shown for information only. Leggi does not write them back, so
    // editing an invoiced inspection keeps its number and year.
    const bool fatturato = !sopralluogo.GetNUM_FAT().isEmpty();
    L_EstremiFattura->setVisible(fatturato);
    if (fatturato)
        L_EstremiFattura->setText(u"Numero fattura "_qs + sopralluogo.GetNUM_FAT() + u" anno "_qs
                                  + QString::number(sopralluogo.GetANN_FAT()));
    MLDT_DataScadenza->ImpostaData(sopralluogo.GetDAT_SCA().isValid() ? sopralluogo.GetDAT_SCA()
                                                                      : oggi.addYears(1));

    // Each time this signal arrives with a valid date, the due date is set again to one year
    // later, replacing whatever was typed there. With 15/03/2024 the box becomes 15/03/2025;
    // 29/02/2024 gives 28/02/2025, because QDate moves to the last valid day. An invalid date
    // leaves the due date alone.
    connect(MLDTE_DataSop, &core::TML_DTEdit::Uscita, this, [this] {
        const QDate giorno = MLDTE_DataSop->LeggiData();
        if (giorno.isValid())
            MLDT_DataScadenza->ImpostaData(giorno.addYears(1));
    });
    connect(SB_RicNoteSopralluoghi, &QToolButton::clicked, this, &TF_Azienda_Sopralluoghi::SB_RicNoteSopralluoghiClick);
    InstradaTasti({MLDTE_DataSop, MLCB_Stabilimento, E_Luogo, MLM_NoteSop, MLChB_Fatturabile, MLE_Importo, MLE_IVa,
                   MLDT_DataScadenza});
}

// Works by literal replacement: a phrase must match the stored text exactly, including case and
// the number of underscores, and every occurrence is replaced. A text without the phrases comes
// back unchanged, and so does a phrase whose value is not available. Changing the wording of the
// standard notes therefore means changing these literals too.
QString TF_Azienda_Sopralluoghi::CompilaTestoStandard(const QString &testo) const
{
    QString out = testo;
    const int sito = core::GetOggettoSelezionato(MLCB_Stabilimento).toInt();
    if (sito != 0) {
        records::TR_Azi_Stabilimento stabilimento(core::tstrNessuno, m_sopralluogo.GetDatabase());
        core::TFiltroAziendaStabilimento filtro;
        filtro.SetCOD_AZI(m_sopralluogo.GetCOD_AZI());
        filtro.SetCOD_STA(sito);
        records::TRL_Azi_Stabilimento stabilimenti(m_sopralluogo.GetDatabase());
        // Elemento(0) is read only after Carica has returned true; otherwise the address
        // placeholder stays in the text for the user to fill in by hand.
        if (stabilimenti.Carica(filtro, true)) {
            const records::TR_Azi_Stabilimento *s = stabilimenti.Elemento(0);
            // The whole sentence is matched, so the words "alla via" disappear with the blanks.
            // For a site in Roma, province RM, at Via Verdi 1, the result ends in "in Roma (RM)
            // Via Verdi 1".
            out.replace(u"Il sopralluogo viene effettuato presso la sede aziendale in ______________ alla via __________"_qs,
                        u"Il sopralluogo viene effettuato presso la sede aziendale in "_qs + s->GetCOM_STA() + u" ("_qs
                            + s->GetPRO_STA() + u") "_qs + s->GetIND_STA());
        }
    }
    // The company name does not depend on the site, so this phrase is filled in even when only
    // Luogo is used.
    out.replace(u"della Ditta __________"_qs,
                u"della Ditta "_qs + records::TR_Azienda::NomeDaCodice(m_sopralluogo.GetCOD_AZI(),
                                                                       m_sopralluogo.GetDatabase()));
    const QDate giorno = MLDTE_DataSop->LeggiData();
    if (giorno.isValid()) {
        const QString giornoTesto = core::FormattaData(u"dd/mm/yyyy"_qs, true, giorno);
        // Two replacements are needed because the comparison is case sensitive: "Data" in the
        // second does not match the lower-case "data" of the first.
        out.replace(u"viene effettuato in data __________"_qs, u"viene effettuato in data "_qs + giornoTesto);
        out.replace(u"Data __________"_qs, u"Data "_qs + giornoTesto);
    }
    return out;
}

// Confirming replaces the whole content of the notes, including anything typed before. Cancelling
// the selection returns early and leaves them as they were.
void TF_Azienda_Sopralluoghi::SB_RicNoteSopralluoghiClick()
{
    QString testo;
    if (records::SelezionaNotaGenerica(u"Seleziona la descrizione del sopralluogo"_qs, 1, testo)
        != core::EsitoDialogo::Confermato)
        return;
    MLM_NoteSop->setPlainText(CompilaTestoStandard(testo));
}

// Gathers all faults instead of stopping at the first, so that the user sees them together. It
// changes neither the record nor the boxes.
QString TF_Azienda_Sopralluoghi::Verifica() const
{
    QString errori;
    const QDate giorno = MLDTE_DataSop->LeggiData();
    const int sito = core::GetOggettoSelezionato(MLCB_Stabilimento).toInt();
    if (!giorno.isValid())
        errori += u"Data sopralluogo non impostata.\r\n"_qs;
    // One of the two is enough: a listed site, or a free description of the place.
    if (sito == 0 && E_Luogo->text().isEmpty())
        errori += u"Stabilimento o Luogo non impostati.\r\n"_qs;
    if (MLM_NoteSop->toPlainText().isEmpty())
        errori += u"Descrizione sopralluogo non impostato.\r\n"_qs;
    // The parsed amount is discarded here, since only its validity matters; Leggi parses the same
    // trimmed text again to store it.
    core::Money importo;
    if (!core::Money::Parse(MLE_Importo->text().trimmed(), importo))
        errori += u"Importo non valido.\r\n"_qs;
    // QString::toInt reports failure for an empty text as well, so an inspection without VAT needs
    // an explicit 0.
    bool iva = false;
    (void)MLE_IVa->text().trimmed().toInt(&iva);
    if (!iva)
        errori += u"Iva non valida.\r\n"_qs;
    // Date and site key the stored rows: a second one would undo the whole company save.
    if (giorno.isValid() && m_elenco) {
        for (int i = 0; i < m_elenco->Conta(); ++i) {
            const records::TR_Azi_Sopralluogo *altro = m_elenco->Elemento(i);
            // The edited inspection is recognised by its address, not by its content. The caller
            // must pass the very object that is in the list; a copy of it would be reported as a
            // duplicate of itself. Code 0 takes part like any other, so two inspections on the
            // same day without a site clash even if their Luogo differs.
            if (altro != &m_sopralluogo && altro->GetDAT_SOP() == giorno && altro->GetCOD_STA() == sito) {
                errori += u"Sopralluogo già presente per questa data e questo stabilimento.\r\n"_qs;
                break;
            }
        }
    }
    return errori;
}

// Expects boxes that Verifica has accepted, because it reports nothing itself. An amount that
// cannot be parsed would leave the old price in place, while VAT text that is not a number would
// be stored as 0.
void TF_Azienda_Sopralluoghi::Leggi(records::TR_Azi_Sopralluogo &sopralluogo) const
{
    sopralluogo.SetDAT_SOP(MLDTE_DataSop->LeggiData());
    sopralluogo.SetCOD_STA(core::GetOggettoSelezionato(MLCB_Stabilimento).toInt());
    sopralluogo.SetLUOGO(E_Luogo->text());
    sopralluogo.SetNOT_SOP(MLM_NoteSop->toPlainText());
    sopralluogo.SetFATTURA(MLChB_Fatturabile->isChecked());
    core::Money importo;
    if (core::Money::Parse(MLE_Importo->text().trimmed(), importo))
        sopralluogo.SetPRZ_SOP(importo);
    sopralluogo.SetIVA_SOP(MLE_IVa->text().trimmed().toInt());
    sopralluogo.SetDAT_SCA(MLDT_DataScadenza->LeggiData());
}

void TF_Azienda_Sopralluoghi::I_ConfermaClick()
{
    if (NessunErrore(Verifica()))
        accept();
}

// The dialog object is still alive after exec returns, which is why its boxes can be read here.
// When the user cancels, the record is not touched.
bool ApriSopralluogo(records::TR_Azi_Sopralluogo &sopralluogo, const records::TRL_Azi_Sopralluogo *elenco,
                     QWidget *parent)
{
    TF_Azienda_Sopralluoghi dialogo(parent, sopralluogo, elenco);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.Leggi(sopralluogo);
    return true;
}

} // namespace vorkan::forms
