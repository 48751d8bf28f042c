/*
 * Draws a titled chart from pairs of text and value and saves it as an image, returning false when
 * the image cannot be written.
 */
#include "reports/widgets/graficorelazionefinestra.h"

#include "core/ui/f_grafico.h"

#include <QImage>

namespace vorkan::reports {

bool GraficoRelazioneFinestra::SalvaGrafico(const QString &titolo, const QList<std::pair<QString, int>> &voci,
                                            int tipo, const QString &file)
{
    core::TF_Grafico grafico;
    grafico.ImpostaTitolo(titolo);
    QList<core::VoceGrafico> dati;
    for (const auto &[testo, valore] : voci)
        dati.append({testo, valore});
    grafico.PopolaGrafico(dati, tipo);
    // The format is named explicitly, so the file's extension does not decide it.
    return grafico.Immagine(QSize(600, 400)).save(file, "JPG");
}

} // namespace vorkan::reports
