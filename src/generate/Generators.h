/*
 * Gives the array generators one signature, so that a caller can pick one through a function
 * pointer and run them alike. Each call starts a run that zeroes Count and NotGenerated in the
 * working record, so the record can be reused, but its counts must be read before the next call.
 * The number returned covers only the quadripoles that fitted in the table; candidates beyond its
 * capacity appear in NotGenerated alone.
 */
#pragma once

#include "generate/ElectrodeLocator.h"
#include "generate/WorkQuadripole.h"
#include "model/Sequence.h"

#include <cstdint>

// Every generator writes its quadripoles from table entry 0 on, sets QuadCount and answers the
// number written.
using TGenerator = int32_t (*)(TWorkQuadripole&, TSequence&, const TElectrodeLocator&);

int32_t GenerateCompletePolePole(TWorkQuadripole& work, TSequence& sequence,
                                 const TElectrodeLocator& locator);
int32_t GenerateCrossDiagonalPolePole(TWorkQuadripole& work, TSequence& sequence,
                                      const TElectrodeLocator& locator);
// With grid spacing 1, F = 2, level 3 and A at 0: a = 2, B = 2, M = 3 × 2 ÷ 2 + 2 = 5 and N = 7.
int32_t GenerateDipoleDipole(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator);
int32_t GenerateEquatorialDipoleDipole(TWorkQuadripole& work, TSequence& sequence,
                                       const TElectrodeLocator& locator);
int32_t GeneratePoleDipoleForward(TWorkQuadripole& work, TSequence& sequence,
                                  const TElectrodeLocator& locator);
int32_t GeneratePoleDipoleReverse(TWorkQuadripole& work, TSequence& sequence,
                                  const TElectrodeLocator& locator);
int32_t GenerateWenner(TWorkQuadripole& work, TSequence& sequence, const TElectrodeLocator& locator);
int32_t GenerateWennerSchlumberger(TWorkQuadripole& work, TSequence& sequence,
                                   const TElectrodeLocator& locator);
int32_t GenerateSchlumbergerReciprocal(TWorkQuadripole& work, TSequence& sequence,
                                       const TElectrodeLocator& locator);
// With A at 0, L = 2 and s = 3, B stands at 10 and the dipoles are 2–4, 4–6 and 6–8.
int32_t GenerateMultipleGradient(TWorkQuadripole& work, TSequence& sequence,
                                 const TElectrodeLocator& locator);
int32_t GenerateBoreholeEquatorial(TWorkQuadripole& work, TSequence& sequence,
                                   const TElectrodeLocator& locator);
int32_t GenerateBoreholeDiagonal(TWorkQuadripole& work, TSequence& sequence,
                                 const TElectrodeLocator& locator);
