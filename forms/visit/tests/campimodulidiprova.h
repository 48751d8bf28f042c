#pragma once

// Every control the rows of a module's field table name, looked up by that name and the
// class its kind asks for: a row whose control is missing, renamed or of another class
// would show nothing and store the neutral value over the answer.

#include "core/ui/ml_dtedit.h"
#include "records/exams/campimodulo.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace vorkan::test {

// `sezione`: only the rows of that group of the table (a module spread over two pages);
// -1 every row.
template<class R> void ControllaCampi(const QWidget &finestra, int sezione = -1)
{
    using records::VideoCampo;
    for (const records::CampoModulo<R> &campo : R::Campi()) {
        if (sezione >= 0 && campo.controllo.sezione != sezione)
            continue;
        for (const QString &nome : records::NomiControlli(campo.controllo))
            switch (campo.controllo.tipo) {
            case VideoCampo::SiNo:
            case VideoCampo::Spunta:
            case VideoCampo::Lato:
            case VideoCampo::Coppia:
            case VideoCampo::CoppiaNoPrima:
            case VideoCampo::Scelta:
            case VideoCampo::SceltaOZero:
            case VideoCampo::Casella12:
            case VideoCampo::Casella10:
            case VideoCampo::CaselleLettere:
            case VideoCampo::LatoONonRicorda:
            case VideoCampo::UditoRiferito:
            case VideoCampo::SommaCaselle:
                Controllo<QCheckBox>(finestra, nome);
                break;
            case VideoCampo::Griglia:
                Controllo<QTableWidget>(finestra, nome);
                break;
            case VideoCampo::RadioSiNo:
                Controllo<QRadioButton>(finestra, nome);
                break;
            case VideoCampo::Lista:
            case VideoCampo::ListaOZero:
                Controllo<QComboBox>(finestra, nome);
                break;
            case VideoCampo::Anno:
            case VideoCampo::Testo:
            case VideoCampo::Intero:
            case VideoCampo::TestoTalQuale:
            case VideoCampo::TestoTrim:
            case VideoCampo::InteroAParte:
            case VideoCampo::InteroStretto:
                Controllo<QLineEdit>(finestra, nome);
                break;
            case VideoCampo::Nota:
            case VideoCampo::NotaTrim:
            case VideoCampo::NotaMemorizzataTrim:
                Controllo<QPlainTextEdit>(finestra, nome);
                break;
            case VideoCampo::Data:
                Controllo<core::TML_DTEdit>(finestra, nome);
                break;
            case VideoCampo::Altrove:
                break;
            }
    }
}

} // namespace vorkan::test
