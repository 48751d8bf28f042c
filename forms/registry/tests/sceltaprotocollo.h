#pragma once

#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/registry/tests/sudialogo.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace vorkan::test {

// While the returned timer lives, the next standard-protocol picker is answered with the
// protocol of that code (its row double-clicked), or closed without a choice for 0.
[[nodiscard]] inline std::unique_ptr<QTimer> ScegliProtocollo(int codice)
{
    return SulDialogo<forms::TF_GestioneProtocolliStandard>([codice](forms::TF_GestioneProtocolliStandard &f) {
        if (codice == 0) {
            f.reject();
            return;
        }
        const auto trovati = f.ASG_Tabelle2->findItems(u"Protocollo "_qs + QString::number(codice), Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1) << codice;
        f.ASG_Tabelle2DblClick(trovati.front()->row());
    });
}

} // namespace vorkan::test
