#include "core/ui/f_filtro_da_data_a_data.h"

#include "core/base/notificatore.h"
#include "core/ui/dialogobase.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tastirapidi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace vorkan::core {

namespace {

constexpr QSize kDimensione{340, 230};
constexpr int kAltezzaSoloData = 150;

} // namespace

bool PeriodoValido(const QDate &da, const QDate &a) { return da.isValid() && a.isValid() && a >= da; }

TML_DTEdit *CreaDataFiltro(QWidget *parent, const QString &nome)
{
    auto *d = new TML_DTEdit(parent);
    d->setObjectName(nome);
    d->SetConDateNulle(true);
    d->SetMax_Anni_Futuro(15);
    d->SetCheck_Data_Massima(false);
    ImpostaMinimo(d, {100, 0});
    return d;
}

void Ui_F_Filtro_Da_Data_A_Data::setupUi(QWidget *f)
{
    P_Gestione = new QWidget(f);
    P_Gestione->setObjectName(u"P_Gestione"_qs);
    L_DaDataVis = CreaEtichetta(P_Gestione, u"L_DaDataVis"_qs, u"Da Data Visita"_qs);
    MLDTE_DaDataVis = CreaDataFiltro(P_Gestione, u"MLDTE_DaDataVis"_qs);
    L_ADataVis = CreaEtichetta(P_Gestione, u"L_ADataVis"_qs, u"A Data Visita"_qs);
    MLDTE_ADataVis = CreaDataFiltro(P_Gestione, u"MLDTE_ADataVis"_qs);
    L_Azienda = CreaEtichetta(P_Gestione, u"L_Azienda"_qs, u"Azienda"_qs);
    MLCB_Azienda = new QComboBox(P_Gestione);
    MLCB_Azienda->setObjectName(u"MLCB_Azienda"_qs);
    MLCB_Azienda->setMinimumContentsLength(20);
    MLCHB_DocDip = new TML_CheckBox(u"Salva i documenti nei dipendenti"_qs, P_Gestione);
    MLCHB_DocDip->setObjectName(u"MLCHB_DocDip"_qs);
    MLCHB_DocDip->hide();
    MLChB_UltCopiaDesktop = new TML_CheckBox(u"Ulteriore copia sul Desktop"_qs, P_Gestione);
    MLChB_UltCopiaDesktop->setObjectName(u"MLChB_UltCopiaDesktop"_qs);
    MLChB_UltCopiaDesktop->hide();
    MLChB_UltCopiaDesktop->setEnabled(false);

    G_Campi = new QGridLayout(P_Gestione);
    G_Campi->setContentsMargins(12, 12, 12, 8);
    G_Campi->setHorizontalSpacing(10);
    G_Campi->setColumnStretch(1, 1);
    G_Campi->addWidget(L_DaDataVis, 0, 0);
    G_Campi->addWidget(MLDTE_DaDataVis, 0, 1, Qt::AlignLeft);
    G_Campi->addWidget(L_ADataVis, 1, 0);
    G_Campi->addWidget(MLDTE_ADataVis, 1, 1, Qt::AlignLeft);
    G_Campi->addWidget(L_Azienda, 2, 0);
    G_Campi->addWidget(MLCB_Azienda, 2, 1);
    G_Campi->addWidget(MLCHB_DocDip, 3, 0, 1, 2);
    G_Campi->addWidget(MLChB_UltCopiaDesktop, 4, 0, 1, 2);

    P_Bottom = new QWidget(f);
    P_Bottom->setObjectName(u"P_Bottom"_qs);
    PSB_Salva = CreaPulsanteRapido(P_Bottom, u"PSB_Salva"_qs, u"&Conferma"_qs, IconaConferma());
    PSB_Annulla = CreaPulsanteRapido(P_Bottom, u"PSB_Annulla"_qs, u"&Annulla"_qs, IconaAnnulla());
    ImpostaMinimo(PSB_Salva, {100, 30});
    ImpostaMinimo(PSB_Annulla, {100, 30});
    DisponiSuPulsanti(f, P_Gestione, P_Bottom, PSB_Salva, PSB_Annulla, 6, 8);
}

TF_Filtro_Da_Data_A_Data::TF_Filtro_Da_Data_A_Data(QWidget *parent)
    : DialogoBase(parent)
{
    setObjectName(u"F_Filtro_Da_Data_A_Data"_qs);
    setWindowTitle(u"FIltro"_qs);
    ui.setupUi(this);
    resize(kDimensione);
    connect(ui.PSB_Salva, &QToolButton::clicked, this, &TF_Filtro_Da_Data_A_Data::I_ConfermaClick);
    connect(ui.PSB_Annulla, &QToolButton::clicked, this, &TF_Filtro_Da_Data_A_Data::I_AnnullaClick);
    connect(ui.MLCHB_DocDip, &QCheckBox::toggled, this, &TF_Filtro_Da_Data_A_Data::MLCHB_DocDipClick);
    InstradaTasti({ui.MLDTE_DaDataVis, ui.MLDTE_ADataVis});
}

void TF_Filtro_Da_Data_A_Data::Imposta(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                       const QDate &da, const QDate &a)
{
    setWindowTitle(titolo);
    ui.L_DaDataVis->setText(etichettaDa);
    ui.L_ADataVis->setText(etichettaA);
    ui.MLDTE_DaDataVis->ImpostaData(da);
    ui.MLDTE_ADataVis->ImpostaData(a);
}

void TF_Filtro_Da_Data_A_Data::SetSoloData(bool soloData)
{
    m_soloData = soloData;
    for (QWidget *w : {static_cast<QWidget *>(ui.L_ADataVis), static_cast<QWidget *>(ui.MLDTE_ADataVis),
                       static_cast<QWidget *>(ui.MLCHB_DocDip), static_cast<QWidget *>(ui.MLChB_UltCopiaDesktop)})
        w->setVisible(!soloData);
    MostraAzienda(!soloData);
    if (soloData)
        resize(width(), kAltezzaSoloData);
}

QDate TF_Filtro_Da_Data_A_Data::DaData() { return ui.MLDTE_DaDataVis->LeggiData(); }

QDate TF_Filtro_Da_Data_A_Data::AData() { return ui.MLDTE_ADataVis->LeggiData(); }

void TF_Filtro_Da_Data_A_Data::MostraAzienda(bool visibile)
{
    ui.L_Azienda->setVisible(visibile);
    ui.MLCB_Azienda->setVisible(visibile);
}

void TF_Filtro_Da_Data_A_Data::AggiungiRiga(QWidget *etichetta, QWidget *campo)
{
    const int riga = ui.G_Campi->rowCount();
    if (etichetta) {
        ui.G_Campi->addWidget(etichetta, riga, 0);
        ui.G_Campi->addWidget(campo, riga, 1);
    } else {
        ui.G_Campi->addWidget(campo, riga, 0, 1, 2);
    }
}

void TF_Filtro_Da_Data_A_Data::I_ConfermaClick()
{
    if (m_soloData) {
        if (!DaData().isValid()) {
            MostraMessaggio(u"Impostare la data."_qs, {mbOk}, TipoMessaggio::Informazioni);
            return;
        }
    } else if (!PeriodoValido(DaData(), AData())) {
        MostraMessaggio(u"Intervallo date non impostate correttamente."_qs, {mbOk}, TipoMessaggio::Informazioni);
        return;
    }
    accept();
}

void TF_Filtro_Da_Data_A_Data::I_AnnullaClick() { reject(); }

void TF_Filtro_Da_Data_A_Data::MLCHB_DocDipClick(bool spuntato)
{
    ui.MLChB_UltCopiaDesktop->setEnabled(spuntato);
    if (!spuntato)
        ui.MLChB_UltCopiaDesktop->setChecked(false);
}

void TF_Filtro_Da_Data_A_Data::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
    GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

EsitoDialogo ChiediPeriodo(const QString &titolo, const QString &etichettaDa, const QString &etichettaA, QDate &da,
                           QDate &a)
{
    TF_Filtro_Da_Data_A_Data f;
    f.Imposta(titolo, etichettaDa, etichettaA, da, a);
    f.MostraAzienda(false);
    if (f.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    da = f.DaData();
    a = f.AData();
    return EsitoDialogo::Confermato;
}

EsitoDialogo ChiediPeriodoSalvataggio(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                      QDate &da, QDate &a, bool &salvaNeiDipendenti, bool &copiaSulDesktop)
{
    TF_Filtro_Da_Data_A_Data f;
    f.Imposta(titolo, etichettaDa, etichettaA, da, a);
    f.MostraAzienda(false);
    f.ui.MLCHB_DocDip->show();
    f.ui.MLChB_UltCopiaDesktop->show();
    if (f.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    da = f.DaData();
    a = f.AData();
    salvaNeiDipendenti = f.ui.MLCHB_DocDip->isChecked();
    copiaSulDesktop = f.ui.MLChB_UltCopiaDesktop->isChecked();
    return EsitoDialogo::Confermato;
}

EsitoDialogo ChiediDataFiltro(const QString &titolo, const QString &etichetta, QDate &data)
{
    TF_Filtro_Da_Data_A_Data f;
    f.Imposta(titolo, etichetta, {}, {}, {});
    f.SetSoloData(true);
    if (f.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    data = f.DaData();
    return EsitoDialogo::Confermato;
}

} // namespace vorkan::core
