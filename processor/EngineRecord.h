#pragma once

#include "OutputLayout.h"
#include "ParameterModel.h"
#include "ParameterSnapshot.h"
#include "UpmixParams.h"

// Where each parameter's value goes on its way to the engine. Every parameter
// has its rule here, and a parameter added to the table without one fails to
// compile.

// The base pair values (positions and weights as stored) among the values.
PairValues basePairValuesOf (const ParameterSnapshot&);

// The pair values the engine plays: the base ones under divergence and tilt.
PairValues effectivePairValuesOf (const ParameterSnapshot&);

// The engine's parameter record for the values on an output layout.
UpmixParams engineRecordOf (const ParameterSnapshot&, OutputLayoutKind);
