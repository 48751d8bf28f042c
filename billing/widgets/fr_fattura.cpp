/*
 * Builds the invoice options frame and moves its values between the fields, the stored options and
 * the print choice. Carica fills the fields from the options, the settings and the department
 * list; Verifica checks the input, looks for an existing invoice and fills the print choice; Salva
 * copies the option fields back to the options object. The period, the check boxes and the item
 * selection go to the options, while number, year, invoice and due dates, department and trial or
 * final print travel in the print choice. The dialog calls Salva only after Verifica returned an
 * empty text.
 */
#include "billing/widgets/fr_fattura.h"

#include "core/base/orologio.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campiform.h"
#include "forms/registry/dialogoconferma.h"
#include "records/company/reparto.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/settings/personalizzazioni.h"
#include "services/reports_data/fatturazione.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorkan::billing {

namespace {

QRadioButton *Radio(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *r = core::CreaControllo<QRadioButton>(parent, nome);
    r->setText(testo);
    return r;
}

} // namespace

TFR_Fattura::TFR_Fattura(QWidget *parent)
    : FrameFattura(parent)
{
    setObjectName(u"FR_Fattura1"_qs);
    auto *opzioni = new QGroupBox(u"Opzioni"_qs, this);
    MLDTE_DaDataFattura = forms::CreaCampoData(opzioni, u"MLDTE_DaDataFattura"_qs);
    MLDTE_ADataFattura = forms::CreaCampoData(opzioni, u"MLDTE_ADataFattura"_qs);
    MLCB_Reparto = core::CreaControllo<QComboBox>(opzioni, u"MLCB_Reparto"_qs);
    const auto casella = [opzioni](const QString &nome, const QString &testo) {
        return core::CreaCasella(opzioni, nome, testo);
    };
    MLChB_StampaEsenteIva = casella(u"MLChB_StampaEsenteIva"_qs, u"Stampa esente IVA"_qs);
    MLChB_BolloOriginale = casella(u"MLChB_BolloOriginale"_qs, u"Bollo su originale in possesso emittente"_qs);
    MLCHB_StampaModPag = casella(u"MLCHB_StampaModPag"_qs, u"Stampa modalità di pagamento"_qs);
    MLChB_DettaglioVisiteEffettuate =
        casella(u"MLChB_DettaglioVisiteEffettuate"_qs, u"Stampa elenco visite effettuate (per esame)"_qs);
    MLChB_DettaglioVisiteEffettuatePerDip =
        casella(u"MLChB_DettaglioVisiteEffettuatePerDip"_qs, u"Stampa elenco visite effettuate (per dipen.)"_qs);
    MLChB_StampaSoloNomeDip = casella(u"MLChB_StampaSoloNomeDip"_qs, u"Stampa SOLO nominativi dei dip. visitati"_qs);
    MLChB_ElaboraVaccinazioni = casella(u"MLChB_ElaboraVaccinazioni"_qs, u"Elabora anche vaccinazioni"_qs);
    MLCHB_StampaDataOdierna = casella(u"MLCHB_StampaDataOdierna"_qs, u"Stampa data odierna come data fattura"_qs);
    // Hidden but still loaded by Carica and written by Salva, so the stored flag survives a
    // confirmation although the user cannot change it here.
    MLCHB_StampaDataOdierna->hide();
    MLChB_ElaboraSopralluoghi = casella(u"MLChB_ElaboraSopralluoghi"_qs, u"Elabora sopralluoghi"_qs);
    // Radio buttons exclude one another among siblings of the same parent. These three have their
    // own group box, so choosing one does not clear Prova or Definitiva, which sit in another.
    auto *elementi = new QGroupBox(u"Visite,Vaccinazioni,Servizi"_qs, opzioni);
    MLRB_AncoraDaFatturare = Radio(elementi, u"MLRB_AncoraDaFatturare"_qs, u"Solo quelli ancora da fatturare"_qs);
    MLRB_GiaFatturati = Radio(elementi, u"MLRB_GiaFatturati"_qs, u"Solo quelli già fatturati"_qs);
    MLRB_FatturatiSiaSiCheNo = Radio(elementi, u"MLRB_FatturatiSiaSiCheNo"_qs,
                                     u"Entrambi (sia quelli già fatturati che quelli ancora da fatturare)"_qs);
    auto *le = new QVBoxLayout(elementi);
    for (QRadioButton *r : {MLRB_AncoraDaFatturare, MLRB_GiaFatturati, MLRB_FatturatiSiaSiCheNo})
        le->addWidget(r);
    auto *go = new QGridLayout(opzioni);
    go->addWidget(new QLabel(u"Periodo da considerare per  la Fattura"_qs, opzioni), 0, 0, 1, 4);
    go->addWidget(new QLabel(u"Dal"_qs, opzioni), 1, 0);
    go->addWidget(MLDTE_DaDataFattura, 1, 1);
    go->addWidget(new QLabel(u"al"_qs, opzioni), 1, 2);
    go->addWidget(MLDTE_ADataFattura, 1, 3);
    go->addWidget(new QLabel(u"Reparto"_qs, opzioni), 2, 0);
    go->addWidget(MLCB_Reparto, 2, 1, 1, 3);
    // Rows 0 to 2 hold the caption, the period and the department. The nine check boxes take rows
    // 3 to 11 and the counter ends at 12, the row of the group box; a check box added to the list
    // moves that group down by itself.
    int riga = 3;
    for (QCheckBox *c : {MLChB_StampaEsenteIva, MLChB_BolloOriginale, MLCHB_StampaModPag, MLChB_DettaglioVisiteEffettuate,
                         MLChB_DettaglioVisiteEffettuatePerDip, MLChB_StampaSoloNomeDip, MLChB_ElaboraVaccinazioni,
                         MLCHB_StampaDataOdierna, MLChB_ElaboraSopralluoghi})
        go->addWidget(c, riga++, 0, 1, 4);
    go->addWidget(elementi, riga, 0, 1, 4);

    auto *tipo = new QGroupBox(u"Tipo stampa"_qs, this);
    MLRB_Prova = Radio(tipo, u"MLRB_Prova"_qs, u"Prova"_qs);
    MLRB_Definitiva = Radio(tipo, u"MLRB_Definitiva"_qs, u"Definitiva"_qs);
    E_NumFat = forms::CreaCampo(tipo, u"E_NumFat"_qs, 5);
    E_AnnFat = forms::CreaCampo(tipo, u"E_AnnFat"_qs, 5);
    MLDTE_DataFattura = forms::CreaCampoData(tipo, u"MLDTE_DataFattura"_qs);
    MLDTE_DataScadenzaPagamento = forms::CreaCampoData(tipo, u"MLDTE_DataScadenzaPagamento"_qs);
    auto *gt = new QGridLayout(tipo);
    gt->addWidget(MLRB_Prova, 0, 0);
    gt->addWidget(MLRB_Definitiva, 0, 1);
    gt->addWidget(new QLabel(u"Nr. Fattura"_qs, tipo), 1, 0);
    gt->addWidget(E_NumFat, 1, 1);
    gt->addWidget(new QLabel(u"Anno fattura"_qs, tipo), 2, 0);
    gt->addWidget(E_AnnFat, 2, 1);
    gt->addWidget(new QLabel(u"Data fattura"_qs, tipo), 3, 0);
    gt->addWidget(MLDTE_DataFattura, 3, 1);
    auto *scadenza = new QLabel(u"Data scad. pagamento"_qs, tipo);
    scadenza->setObjectName(u"L_DataScadenzaPagamento"_qs);
    // The caption follows its field: a window that hides the field hides it too.
    scadenza->setBuddy(MLDTE_DataScadenzaPagamento);
    gt->addWidget(scadenza, 4, 0);
    gt->addWidget(MLDTE_DataScadenzaPagamento, 4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(opzioni);
    layout->addWidget(tipo);
}

void TFR_Fattura::Carica(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni)
{
    // When the options cannot be loaded, these fields keep the state the constructor gave them and
    // the rest of the frame is still filled.
    if (opzioni.Carica()) {
        MLDTE_DaDataFattura->ImpostaData(opzioni.GetFatturaDaData());
        MLDTE_ADataFattura->ImpostaData(opzioni.GetFatturaAData());
        MLChB_StampaEsenteIva->setChecked(opzioni.GetEsenteIva());
        MLChB_BolloOriginale->setChecked(opzioni.GetBolloEmittente());
        MLCHB_StampaModPag->setChecked(opzioni.GetModalitaPagamento());
        MLChB_DettaglioVisiteEffettuate->setChecked(opzioni.GetSommarioVisiteEffettuate());
        MLChB_DettaglioVisiteEffettuatePerDip->setChecked(opzioni.GetSommarioVisiteEffettuateByDipendente());
        MLChB_StampaSoloNomeDip->setChecked(opzioni.GetSommarioVisiteSoloNomiDipendente());
        MLChB_ElaboraVaccinazioni->setChecked(opzioni.GetElaboraVaccinazioni());
        MLCHB_StampaDataOdierna->setChecked(opzioni.GetFatturaStampaDataOdierna());
        MLChB_ElaboraSopralluoghi->setChecked(opzioni.GetConteggiaSopralluoghi());
    }
    // Set on every load, whatever was stored: the item selection that Salva writes is not read
    // back, and a final print has to be chosen anew each time.
    MLRB_AncoraDaFatturare->setChecked(true);
    MLRB_Prova->setChecked(true);
    records::TRL_Personalizzazioni impostazioni(opzioni.GetDatabase());
    if (impostazioni.Carica()) {
        // A number or year never set is the first invoice of this year.
        const int numero = impostazioni.Elemento(0)->GetNUM_FAT();
        const int anno = impostazioni.Elemento(0)->GetANN_FAT();
        // Number and year fall back separately: a stored 12 with year 0 shows 12 and the current
        // year.
        E_NumFat->setText(QString::number(numero > 0 ? numero : 1));
        E_AnnFat->setText(QString::number(anno > 0 ? anno : core::Oggi().year()));
    }
    MLDTE_DataFattura->ImpostaData(core::Oggi());
    // A null date stands for no due date; Verifica does not check this field and passes on what it
    // reads.
    MLDTE_DataScadenzaPagamento->ImpostaData(QDate());
    records::TRL_Reparto reparti(opzioni.GetDatabase());
    // A failed read of the departments is reported and the frame stays usable, since Verifica
    // accepts an empty department.
    const core::Esito e = records::PopolaCombo(reparti, MLCB_Reparto, azienda, 0, 0);
    if (!e.ok)
        forms::MostraErroreLettura(e.dettagli);
}

// Returns an empty text on success, else the message to show. The choice is written only after the
// last check, so a refusal leaves it untouched. The search has to follow the first step, which
// gives it the number and year in normalized form.
QString TFR_Fattura::Verifica(SceltaStampaFattura &scelta) const
{
    QString numero;
    int anno = 0;
    if (!services::reports::NormalizzaNumeroFattura(E_NumFat->text(), E_AnnFat->text(), numero, anno))
        return services::reports::MessaggioNumeroFatturaNonValido;
    if (!MLDTE_DataFattura->LeggiData().isValid())
        return u"Data fattura non impostata."_qs;
    QString azienda;
    QStringList errori;
    if (!services::reports::CercaFatturaConNumero(numero, anno, azienda, errori))
        return errori.join(u"\r\n"_qs);
    // The name starts null, and a match is recognised by its no longer being null. An empty but
    // non-null name still counts as a match, which isEmpty() would miss.
    if (!azienda.isNull())
        return services::reports::MessaggioFatturaEsistente(azienda);
    scelta.definitiva = MLRB_Definitiva->isChecked();
    scelta.numero = numero.toInt();
    scelta.anno = anno;
    scelta.data = MLDTE_DataFattura->LeggiData();
    scelta.scadenza = MLDTE_DataScadenzaPagamento->LeggiData();
    // With no text in the combo the department stays as the caller's object had it. toInt() on
    // missing data gives 0, so without this test an empty choice could be passed on as department
    // 0.
    if (!MLCB_Reparto->currentText().isEmpty())
        scelta.reparto = MLCB_Reparto->currentData().toInt();
    return {};
}

// Changes only the object passed in; the dialog then calls that object's own Salva() to store it.
void TFR_Fattura::Salva(records::TR_Stampe_Fattura_Opzioni &opzioni) const
{
    opzioni.SetFatturaDaData(MLDTE_DaDataFattura->LeggiData());
    opzioni.SetFatturaAData(MLDTE_ADataFattura->LeggiData());
    opzioni.SetEsenteIva(MLChB_StampaEsenteIva->isChecked());
    opzioni.SetBolloEmittente(MLChB_BolloOriginale->isChecked());
    opzioni.SetModalitaPagamento(MLCHB_StampaModPag->isChecked());
    opzioni.SetSommarioVisiteEffettuate(MLChB_DettaglioVisiteEffettuate->isChecked());
    opzioni.SetSommarioVisiteEffettuateByDipendente(MLChB_DettaglioVisiteEffettuatePerDip->isChecked());
    opzioni.SetSommarioVisiteSoloNomiDipendente(MLChB_StampaSoloNomeDip->isChecked());
    opzioni.SetElaboraVaccinazioni(MLChB_ElaboraVaccinazioni->isChecked());
    opzioni.SetFatturaStampaDataOdierna(MLCHB_StampaDataOdierna->isChecked());
    opzioni.SetConteggiaSopralluoghi(MLChB_ElaboraSopralluoghi->isChecked());
    // Three buttons become one number: 1 for items still to be invoiced, 2 for those already
    // invoiced, 0 for both. With MLRB_GiaFatturati checked, the first test fails, the second holds
    // and 2 is set.
    opzioni.SetAncoraDaFatturare(MLRB_AncoraDaFatturare->isChecked() ? 1 : MLRB_GiaFatturati->isChecked() ? 2 : 0);
}

} // namespace vorkan::billing
