/*
 * Attaches one data extension to the view and capture types named in the class macro. Three TIE
 * registrations bind it to the mini box controller, the mini box provider and the automatic box
 * observable, so the same extension class serves all three interfaces.
 */
#include "VORENuvView2DBoxObservable.h"

#include "VORIDftFrameMiniBoxController.h"
#include "VORIDftFrameMiniBoxProvider.h"
#include "VORIMel2DBoxAutoObservable.h"

VOR_IMPLEMENT_CLASS(VORENuvView2DBoxObservable, DataExtension, VORBaseUnknown, "PCCMemNUVViewInstance",
                    "PCCMemNUVView", "PCCMemMBDView", "PCCMemMBDViewInstance", "PCCMemLocationPlanView",
                    "PCCMemLocationPlanViewInstance", "PCCMemNUVCapture", "PCCMemNUVCaptureInstance")

VOR_REGISTER_TIE(0033, VORIDftFrameMiniBoxController, VORENuvView2DBoxObservable)
VOR_REGISTER_TIE(0034, VORIMel2DBoxAutoObservable, VORENuvView2DBoxObservable)
VOR_REGISTER_TIE(0035, VORIDftFrameMiniBoxProvider, VORENuvView2DBoxObservable)

VORENuvView2DBoxObservable::VORENuvView2DBoxObservable() = default;
VORENuvView2DBoxObservable::~VORENuvView2DBoxObservable() = default;
