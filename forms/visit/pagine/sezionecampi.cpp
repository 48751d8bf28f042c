/*
 * Gives a page section its share of the visit's mapped fields: controls are registered by object
 * name, and showing, checking and storing are passed to m_righe, which handles only the rows this
 * section holds. Registration has to come before those three calls, as an unregistered row is
 * skipped.
 */
#include "forms/visit/pagine/sezionecampi.h"

#include <QSet>

namespace vorkan::forms {

namespace {

// The control names of the medical visit's rows.
const QSet<QString> &NomiDellaVisitaMedica()
{
    // Built once, at the first use, and shared by all sections. Empty places in a row's controls
    // are null and passed over.
    static const QSet<QString> nomi = [] {
        QSet<QString> n;
        for (const CampoVisita &c : CampiVisita())
            if (GruppoDellaVisitaMedica(c.gruppo))
                for (const char16_t *nome : c.controlli)
                    if (nome)
                        n.insert(QString::fromUtf16(nome));
        return n;
    }();
    return nomi;
}

} // namespace

bool GruppoDellaVisitaMedica(GruppoCampi gruppo)
{
    return gruppo == GruppoCampi::VisitaMedica || gruppo == GruppoCampi::EsameObiettivoClassico
        || gruppo == GruppoCampi::EsameObiettivoNuovo || gruppo == GruppoCampi::EsameObiettivoCaselle;
}

// A row belongs to the section that holds its first control. Both functions look into m_campi when
// called, so controls registered after construction count too; an unknown name gives null.
SezioneCampi::SezioneCampi(QWidget *parent)
    : QWidget(parent)
    , m_righe([this](const CampoVisita &c) { return GruppoDellaVisitaMedica(c.gruppo) && c.controlli[0]
                                                     && m_campi.contains(QString::fromUtf16(c.controlli[0])); },
              [this](const QString &nome) { return m_campi.value(nome); })
{ }

void SezioneCampi::RaccogliCampi()
{
    for (QWidget *w : findChildren<QWidget *>())
        if (NomiDellaVisitaMedica().contains(w->objectName()))
            m_campi.insert(w->objectName(), w);
}

// For controls created after RaccogliCampi. Unlike there, the name is not checked, and a repeated
// name replaces the earlier control.
void SezioneCampi::AggiungiCampo(QWidget *controllo) { m_campi.insert(controllo->objectName(), controllo); }

void SezioneCampi::MostraCampi(ListeVisita &liste, records::TR_Visita &visita, const CampiMappati::Gruppi &gruppi)
{
    m_righe.Mostra(liste, visita, false, gruppi);
}

QString SezioneCampi::ControllaCampi(const CampiMappati::Gruppi &gruppi) const { return m_righe.Controlla(gruppi); }

QString SezioneCampi::MemorizzaCampi(ListeVisita &liste, records::TR_Visita &visita,
                                     const CampiMappati::Gruppi &gruppi)
{
    return m_righe.Memorizza(liste, visita, gruppi);
}

} // namespace vorkan::forms
