#pragma once

// What the audiometer tests read back: the page's 32 threshold texts, the reports filed
// among the documents, and the clock set relative to when a file was made.

#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/services/routine.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/tests/dati_visita.h"

#include <QDirIterator>
#include <QFileInfo>

namespace vorkan::test {

inline QStringList SoglieVisita(const forms::TF_Visita &f)
{
    QStringList testi;
    for (int i = 0; i < forms::PaginaAudiometria::NumeroSoglie; ++i)
        testi << SogliaAudio(f, i)->text();
    return testi;
}

inline void ImpostaSoglieVisita(forms::TF_Visita &f, const QString &testo)
{
    for (int i = 0; i < forms::PaginaAudiometria::NumeroSoglie; ++i)
        SogliaAudio(f, i)->setText(testo);
}

// The names of the PDFs under the documents folder.
inline QStringList RefertiCopiati()
{
    QStringList nomi;
    QDirIterator it(core::GetCartellaDocumenti(), {u"*.pdf"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        nomi << QFileInfo(it.next()).fileName();
    return nomi;
}

// The clock set that many seconds after the file was made (as the pick-ups measure it).
inline void OrologioDopoIlFile(const QString &file, int secondi)
{
    core::TempiFile tempi;
    (void)core::IsFileRecente(file, 0, &tempi);
    core::ImpostaOrologio(tempi.creazione.addSecs(secondi));
}

} // namespace vorkan::test
