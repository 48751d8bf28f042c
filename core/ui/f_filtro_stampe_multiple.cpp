#include "core/ui/f_filtro_stampe_multiple.h"

#include "core/base/notificatore.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::core {

TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende::TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende(QWidget *parent)
    : DialogoBase(parent)
{
    setObjectName(u"F_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende"_qs);
    setWindowTitle(u"Filtro"_qs);
    auto *pannello = new QWidget(this);
    pannello->setObjectName(u"P_Gestione"_qs);
    L_DaDataVis = new QLabel(u"Da Data Visita"_qs, pannello);
    L_DaDataVis->setObjectName(u"L_DaDataVis"_qs);
    MLDTE_DaDataVis = CreaDataFiltro(pannello, u"MLDTE_DaDataVis"_qs);
    L_ADataVis = new QLabel(u"A Data Visita"_qs, pannello);
    L_ADataVis->setObjectName(u"L_ADataVis"_qs);
    MLDTE_ADataVis = CreaDataFiltro(pannello, u"MLDTE_ADataVis"_qs);
    MLCHB_DocDip = new TML_CheckBox(u"Salva i documenti nei dipendenti (solo se non esiste)"_qs, pannello);
    MLCHB_DocDip->setObjectName(u"MLCHB_DocDip"_qs);
    MLCHB_DocDip->setChecked(true);
    MLChB_UltCopiaDesktop = new TML_CheckBox(u"Salva una copia anche sul Desktop"_qs, pannello);
    MLChB_UltCopiaDesktop->setObjectName(u"MLChB_UltCopiaDesktop"_qs);

    auto *griglia = new QGridLayout(pannello);
    griglia->setContentsMargins(12, 12, 12, 8);
    griglia->setHorizontalSpacing(10);
    griglia->setColumnStretch(1, 1);
    griglia->addWidget(L_DaDataVis, 0, 0);
    griglia->addWidget(MLDTE_DaDataVis, 0, 1, Qt::AlignLeft);
    griglia->addWidget(L_ADataVis, 1, 0);
    griglia->addWidget(MLDTE_ADataVis, 1, 1, Qt::AlignLeft);
    griglia->addWidget(MLCHB_DocDip, 2, 0, 1, 2);
    griglia->addWidget(MLChB_UltCopiaDesktop, 3, 0, 1, 2);

    auto *fondo = new QWidget(this);
    fondo->setObjectName(u"P_Bottom"_qs);
    PSB_Word = CreaPulsanteRapido(fondo, u"PSB_Word"_qs, u"&Word"_qs);
    P_Pdf = CreaPulsanteRapido(fondo, u"P_Pdf"_qs, u"&Pdf"_qs);
    PSB_Annulla = CreaPulsanteRapido(fondo, u"PSB_Annulla"_qs, u"&Annulla"_qs, IconaAnnulla());
    auto *pulsanti = new QDialogButtonBox(fondo);
    pulsanti->setObjectName(u"BB_Pulsanti"_qs);
    pulsanti->setCenterButtons(true);
    for (QToolButton *b : {PSB_Word, P_Pdf, PSB_Annulla}) {
        ImpostaMinimo(b, {90, 30});
        pulsanti->addButton(b, b == PSB_Annulla ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole);
    }
    auto *riga = new QHBoxLayout(fondo);
    riga->setContentsMargins(0, 6, 0, 8);
    riga->addWidget(pulsanti);
    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(pannello, 1);
    colonna->addWidget(fondo);
    resize(420, 200);

    connect(PSB_Word, &QToolButton::clicked, this, [this] { conferma(Word); });
    connect(P_Pdf, &QToolButton::clicked, this, [this] { conferma(Pdf); });
    connect(PSB_Annulla, &QToolButton::clicked, this, &QDialog::reject);
}

QStringList TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende::Problemi()
{
    QStringList problemi;
    if (!PeriodoValido(MLDTE_DaDataVis->LeggiData(), MLDTE_ADataVis->LeggiData()))
        problemi << u"- Intervallo date non impostate correttamente."_qs;
    if (!MLCHB_DocDip->isChecked() && !MLChB_UltCopiaDesktop->isChecked())
        problemi << u"- Almeno uno dei due check deve essere attivato"_qs;
    return problemi;
}

void TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende::conferma(Formato formato)
{
    const QStringList problemi = Problemi();
    if (!problemi.isEmpty()) {
        MostraMessaggio(problemi.join(u'\n'), {mbOk}, TipoMessaggio::Informazioni);
        return;
    }
    m_formatoScelto = formato;
    accept();
}

EsitoDialogo ChiediPeriodoStampeMultiple(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                         QDate &da, QDate &a, bool &salvaNeiDipendenti, bool &copiaSulDesktop,
                                         quint8 &formato)
{
    TF_Filtro_Da_Data_A_Data_Stampe_Multiple_Aziende f;
    f.setWindowTitle(titolo);
    f.L_DaDataVis->setText(etichettaDa);
    f.L_ADataVis->setText(etichettaA);
    f.MLDTE_DaDataVis->ImpostaData(da);
    f.MLDTE_ADataVis->ImpostaData(a);
    if (f.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    da = f.MLDTE_DaDataVis->LeggiData();
    a = f.MLDTE_ADataVis->LeggiData();
    salvaNeiDipendenti = f.MLCHB_DocDip->isChecked();
    copiaSulDesktop = f.MLChB_UltCopiaDesktop->isChecked();
    formato = f.GetFormatoScelto();
    return EsitoDialogo::Confermato;
}

} // namespace vorkan::core
