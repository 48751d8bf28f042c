#include "forms/visit/f_visita.h"

#include "core/base/interruttori.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/grafico_audiometria.h"

namespace vorkan::forms {

namespace {

QString TestoMerluzzi(const QString &generale, const QString &destro, const QString &sinistro)
{
    if (core::IsClienteTosvaniCognome())
        return u"Classe Merluzzi:"_qs + generale;
    return u"Classe Merluzzi:"_qs + generale + u" dx.: "_qs + destro + u" sx.: "_qs + sinistro;
}

QString TestoMPB(const QString &destro, const QString &sinistro)
{
    return u"MPB: dx.: "_qs + destro + u" sx.: "_qs + sinistro;
}

QString TestoAlberaBeatrice(const QString &valore) { return u"Albera Beatrice:"_qs + valore; }

} // namespace

void TF_Visita::AggiornaGrafico()
{
    QStringList testi;
    for (const core::TML_Edit *e : std::as_const(ui.MLE_SoglieAudio))
        testi << e->text();
    const QList<int> nonValidi = ui.FR_Grafico_Audiometria->RiempiGrafico(testi);
    for (int i = 0; i < ui.MLE_SoglieAudio.size(); ++i) {
        core::TML_Edit *e = ui.MLE_SoglieAudio.at(i);
        const bool errato = nonValidi.contains(i);
        e->setProperty("sogliaNonValida", errato);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, errato ? QColor(255, 200, 200) : QColor(Qt::white));
        e->setPalette(p);
        e->setToolTip(errato ? u"Valore non numerico: soglia non disegnata"_qs : QString());
    }
}

bool TF_Visita::IsValoreRisultatoAutomatico() const
{
    const QString risultato = ui.MLE_ValoreRisultati->text();
    return risultato == TestoMerluzzi(ui.MLE_MerluzziGen->text(), ui.MLE_MerluzziDx->text(), ui.MLE_MerluzziSx->text())
        || risultato == TestoMPB(ui.MLE_MPBDx->text(), ui.MLE_MPBSx->text())
        || risultato == TestoAlberaBeatrice(ui.MLE_AlbBea->text());
}

void TF_Visita::AggiornaValoriRisultatiAudio()
{
    if (core::IsClienteTramelva())
        return;
    if (m_caricamento) {
        // Showing a stored visit writes nothing; an automatic text it holds is remembered so
        // that later changes still follow it.
        if (IsValoreRisultatoAutomatico())
            m_memoriaAudio = {ui.MLE_MerluzziGen->text(), ui.MLE_MerluzziDx->text(), ui.MLE_MerluzziSx->text(),
                              ui.MLE_AlbBea->text(),      ui.MLE_MPBDx->text(),      ui.MLE_MPBSx->text()};
        return;
    }
    const MemoriaRisultatiAudio &m = m_memoriaAudio;
    const QString risultato = ui.MLE_ValoreRisultati->text();
    bool sovrascrivibile = risultato.isEmpty() || risultato == TestoMerluzzi(m.merluzziGen, m.merluzziDx, m.merluzziSx)
        || risultato == TestoAlberaBeatrice(m.alberaBeatrice) || risultato == TestoMPB(m.mpbDx, m.mpbSx);
    if (core::IsClienteTosvaniCognome())
        sovrascrivibile = sovrascrivibile || risultato == u"Classe Merluzzi:"_qs + m.merluzziGen
            || risultato == u"Classe Merluzzi "_qs + m.merluzziGen;
    if (!sovrascrivibile)
        return;
    const QString albera = ui.MLE_AlbBea->text();
    if (!albera.isEmpty() && albera != u"0"_qs) {
        ui.MLE_ValoreRisultati->setText(TestoAlberaBeatrice(albera));
        m_memoriaAudio.alberaBeatrice = albera;
    } else if (ui.MLE_MPBDx->text().isEmpty() && ui.MLE_MPBSx->text().isEmpty()) {
        ui.MLE_ValoreRisultati->setText(
            TestoMerluzzi(ui.MLE_MerluzziGen->text(), ui.MLE_MerluzziDx->text(), ui.MLE_MerluzziSx->text()));
        m_memoriaAudio.merluzziGen = ui.MLE_MerluzziGen->text();
        m_memoriaAudio.merluzziDx = ui.MLE_MerluzziDx->text();
        m_memoriaAudio.merluzziSx = ui.MLE_MerluzziSx->text();
    } else {
        ui.MLE_ValoreRisultati->setText(TestoMPB(ui.MLE_MPBDx->text(), ui.MLE_MPBSx->text()));
        m_memoriaAudio.mpbDx = ui.MLE_MPBDx->text();
        m_memoriaAudio.mpbSx = ui.MLE_MPBSx->text();
    }
}

void TF_Visita::collegaAudiometria()
{
    for (core::TML_Edit *e : std::as_const(ui.MLE_SoglieAudio))
        connect(e, &core::TML_Edit::Uscita, this, &TF_Visita::AggiornaGrafico);
    for (core::TML_Edit *e :
         {ui.MLE_MerluzziDx, ui.MLE_MerluzziSx, ui.MLE_MerluzziGen, ui.MLE_AlbBea, ui.MLE_MPBDx, ui.MLE_MPBSx})
        connect(e, &QLineEdit::textChanged, this, &TF_Visita::AggiornaValoriRisultatiAudio);
}

} // namespace vorkan::forms
