#pragma once

// The ECG report from pictures of the general-data page: up to five JPEG pictures of a
// tracing put, with the visit's result and the employee's data, on a copy of the
// practice's template "ecg da immagini.doc", filed as the visit day's "yyyy_MM_dd ECG.pdf"
// in the employee's folder and opened.

#include "core/documents/ufficio.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// The most pictures one report takes.
constexpr int kMassimoImmaginiEcg = 5;

// The pictures for the bookmarks "immagine1", "immagine2", ...: the paths sorted ignoring
// case, the first and the last shrunk to 90 % (a single one is the first).
QList<core::ModelliUfficio::ImmagineSegnalibro> InserisciImmaginiEcg(QStringList immagini);

// The template's texts: "risultato" inserted, then, when the visit's employee is known,
// "nominativo", "comuneNascita", "dataNascita" and "mansione" replacing the template's.
QList<core::ModelliUfficio::TestoSegnalibro> SegnalibriEcg(forms::TF_Visita &finestra);

// The output of the visit date of the window's date edit: "<folder>2024_03_15 ECG.pdf".
QString NomePdfEcgDaImmagini(const QString &cartella, const QDate &dataVisita);

// PSB_ECGDaImg.
void RefertoEcgDaImmagini(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
