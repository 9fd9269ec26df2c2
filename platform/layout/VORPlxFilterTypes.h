// Value types shared by the layout filter interfaces: display modes, filterable statuses and their evaluation.
#pragma once

// 0 concealing (the filter lists hidden objects), 1 displaying (it lists shown objects), 2 invalid objects.
enum VORPlxFilterMode : int { VORPlxConcealingMode = 0, VORPlxDisplayingMode = 1, VORPlxInvalidObjectMode = 2 };

// Whether a filter may currently show an object; answered as E_FAIL, S_OK, S_FALSE and VOR_S_FILTERABLE_INVALID.
enum VORPlxFilterableStatus : int { Undefined = 0, Filterable = 1, NotFilterable = 2, Invalid = 3 };

// How a filterable evaluates its status; only the dynamic evaluation is accepted.
enum FilterableEvaluation : int { DynamicEvaluation = 1 };

// The success code of an invalid filterable.
constexpr int VOR_S_FILTERABLE_INVALID = 0x00040202;
