/*
 * Hands each update to the bar's thread with invokeMethod, so the total is written and read there
 * alone and needs no lock.
 */
#include "forms/registry/gaugeinvioemail.h"

#include <QProgressBar>

#include <algorithm>

namespace vorkan::forms {

GaugeInvioEmail::GaugeInvioEmail(QProgressBar *barra)
    : m_barra(barra)
{ }

void GaugeInvioEmail::InizioInvioEmail(qint64 totale)
{
    QMetaObject::invokeMethod(m_barra, [this, totale] {
        m_totale = totale;
        // Without a total the gauge can only tell that something goes on.
        m_barra->setRange(0, totale > 0 ? 100 : 0);
        m_barra->setValue(0);
        m_barra->setVisible(true);
    });
}

void GaugeInvioEmail::AvanzamentoInvioEmail(qint64 inviati)
{
    QMetaObject::invokeMethod(m_barra, [this, inviati] {
        // Adding half the total rounds to the nearest percent: 2 bytes of 3 give (200 + 1) / 3 =
        // 67. With no total there is nothing to divide by.
        if (m_totale > 0)
            m_barra->setValue(int(std::clamp<qint64>((inviati * 100 + m_totale / 2) / m_totale, 0, 100)));
    });
}

void GaugeInvioEmail::FineInvioEmail()
{
    QMetaObject::invokeMethod(m_barra, [this] {
        m_totale = 0;
        m_barra->setVisible(false);
        m_barra->setRange(0, 100);
    });
}

} // namespace vorkan::forms
