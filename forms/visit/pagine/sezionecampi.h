#pragma once

#include "forms/visit/pagine/campimappati.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace vorkan::forms {

// The groups of map rows the medical visit's sections hold: the visit's own, the classic and
// the new objective exam's, the periodic exams' boxes.
bool GruppoDellaVisitaMedica(GruppoCampi gruppo);

// A section of "Visita Medica" that shows and stores the map rows of its own controls: those
// among its children once it has laid them out (RaccogliCampi) and those built for it later
// (AggiungiCampo), wherever the practice's layout moves them afterwards.
class SezioneCampi : public QWidget
{
    Q_OBJECT
public:
    explicit SezioneCampi(QWidget *parent);

    // The rows of the groups taken, as CampiMappati does.
    void MostraCampi(ListeVisita &liste, records::TR_Visita &visita, const CampiMappati::Gruppi &gruppi);
    [[nodiscard]] QString ControllaCampi(const CampiMappati::Gruppi &gruppi) const;
    [[nodiscard]] QString MemorizzaCampi(ListeVisita &liste, records::TR_Visita &visita,
                                         const CampiMappati::Gruppi &gruppi);
    // A control built for one of the section's rows after it was laid out.
    void AggiungiCampo(QWidget *controllo);
    [[nodiscard]] const CampiMappati &Campi() const { return m_righe; }

protected:
    // The controls of the medical visit's rows that stand among the section's children now.
    void RaccogliCampi();
    // A field's control of the section; null when it has none of that name and class.
    template<class W> W *Campo(const QString &nome) const { return qobject_cast<W *>(m_campi.value(nome)); }

private:
    QHash<QString, QWidget *> m_campi;
    CampiMappati m_righe;
};

} // namespace vorkan::forms
